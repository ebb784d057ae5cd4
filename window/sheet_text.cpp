// Texts between the widgets and the sheet, unit for unit.
#include "window/sheet_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tovrane {

namespace {

// Whether `text` holds a surrogate without its other half.
bool HasLoneSurrogate(QStringView text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        if (!unit.isSurrogate())
            continue;
        // A high half followed by a low half is a whole pair, so both units are passed over; a low
        // half first, or a high half at the end, is a lone one.
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate())
            ++i;
        else
            return true;
    }
    return false;
}

// Surrogates are not refused: they fall in the three-byte range, so a lone D83D becomes ED A0 BD,
// which Next reads back.
void Append(std::string& out, char32_t point) {
    const auto byte = [&out](std::uint32_t value) { out.push_back(static_cast<char>(value)); };
    if (point < 0x80) {
        byte(point);
    } else if (point < 0x800) {
        byte(0xC0 | (point >> 6));
        byte(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        byte(0xE0 | (point >> 12));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    } else {
        byte(0xF0 | (point >> 18));
        byte(0x80 | ((point >> 12) & 0x3F));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    }
}

// The bytes ED A0 to ED BF: a surrogate's code point written as UTF-8 would write it.
bool HasSurrogateBytes(std::string_view text) {
    for (std::size_t at = text.find('\xED'); at != std::string_view::npos;
         at = text.find('\xED', at + 1)) {
        // The mask keeps the top three bits, so A0 to BF match, while ED 9F, the start of an
        // ordinary character, does not.
        if (at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xE0) == 0xA0)
            return true;
    }
    return false;
}

// One code point from the bytes at `at`, surrogates included; a byte that starts nothing
// whole reads as the replacement character, as Qt reads it.
char32_t Next(std::string_view text, std::size_t& at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int more = 0;
    char32_t point = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        more = 1;
        point = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        point = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        point = lead & 0x07;
        least = 0x10000;
    } else {
        ++at;
        return 0xFFFD;
    }
    // The lead and its `more` followers must all be there: E2 82 at the end has 2 bytes left and
    // needs 3.
    if (text.size() - at <= static_cast<std::size_t>(more)) {
        ++at;
        return 0xFFFD;
    }
    for (int i = 1; i <= more; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Only the lead is consumed, so the bytes after it are read afresh: E2 41 gives U+FFFD
            // and then the letter A.
            ++at;
            return 0xFFFD;
        }
        point = (point << 6) | (next & 0x3F);
    }
    // Refuses a longer form than the value needs: C0 80 decodes to 0, below the least of 0x80 for
    // two bytes.
    if (point < least || point > 0x10FFFF) {
        ++at;
        return 0xFFFD;
    }
    at += static_cast<std::size_t>(more) + 1;
    return point;
}

} // namespace

std::string SheetText(QStringView text) {
    // Qt's conversion would not keep a lone half, so it serves only texts without one.
    if (!HasLoneSurrogate(text)) {
        const QByteArray utf8 = text.toUtf8();
        return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
    }
    std::string out;
    // Enough for any text: a single unit takes at most three bytes, and a pair four for its two
    // units.
    out.reserve(static_cast<std::size_t>(text.size()) * 3);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            Append(out, QChar::surrogateToUcs4(unit, text[i + 1]));
            ++i;
        } else {
            Append(out, unit.unicode());
        }
    }
    return out;
}

QString WidgetText(std::string_view text) {
    if (!HasSurrogateBytes(text))
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t at = 0; at < text.size();) {
        // Next moves `at` on by at least one byte even on malformed input, so the loop ends.
        const char32_t point = Next(text, at);
        if (point >= 0x10000) {
            out += QChar(QChar::highSurrogate(point));
            out += QChar(QChar::lowSurrogate(point));
        } else {
            // A surrogate's point goes back as the single unit it came from. Two halves written
            // separately, high then low, end up side by side as a pair, which SheetText would then
            // write as four bytes, not six.
            out += QChar(static_cast<char16_t>(point));
        }
    }
    return out;
}

} // namespace tovrane
