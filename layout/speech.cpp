// The spoken names and the words announced, from the control table and the sheet.
#include "layout/speech.h"

#include "layout/controls.h"

namespace tovrane {

namespace {

// One code point of UTF-8 text and the bytes it takes; a byte that starts no whole sequence
// stands for itself.
struct Point32 {
    char32_t point;
    std::size_t length;
};

Point32 Decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size())
        return {lead, 1};
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = at + 1; i < at + length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {lead, 1};
        point = (point << 6) | (next & 0x3F);
    }
    return {point, length};
}

// The code point that ends at `end`, and the bytes it takes.
Point32 DecodeBefore(std::string_view text, std::size_t end) {
    for (std::size_t length = 2; length <= 4 && length <= end; ++length) {
        const Point32 point = Decode(text, end - length);
        if (point.length == length)
            return point;
    }
    return {static_cast<unsigned char>(text[end - 1]), 1};
}

// White space as the desktop's toolkit trims it: the C0 spaces, NEL, and Unicode's space
// separators, line and paragraph separators.
bool IsSpace(char32_t point) {
    return (point >= 0x09 && point <= 0x0D) || point == 0x20 || point == 0x85 || point == 0xA0 ||
           point == 0x1680 || (point >= 0x2000 && point <= 0x200A) || point == 0x2028 ||
           point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
}

std::string_view Trimmed(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const Point32 first = Decode(text, begin);
        if (!IsSpace(first.point))
            break;
        begin += first.length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const Point32 last = DecodeBefore(text, end);
        if (!IsSpace(last.point))
            break;
        end -= last.length;
    }
    return text.substr(begin, end - begin);
}

// `speech` with each %1 replaced by `said`.
std::string Filled(std::string_view speech, std::string_view said) {
    std::string words;
    for (std::size_t at = 0; at < speech.size();) {
        const std::size_t mark = speech.find("%1", at);
        words += speech.substr(at, mark - at);
        if (mark == std::string_view::npos)
            break;
        words += said;
        at = mark + 2;
    }
    return words;
}

// The row whose caption is the row `name`, if any.
const Control* Captioned(std::string_view name) {
    for (const Control& row : Controls()) {
        if (row.caption == name)
            return &row;
    }
    return nullptr;
}

} // namespace

std::string SaidName(Field name, std::string_view text) {
    const Control& row = Controls()[RowOf(name)];
    std::string_view said = Trimmed(text);
    while (!said.empty() && said.back() == ':')
        said = Trimmed(said.substr(0, said.size() - 1));
    if (said.empty())
        return std::string(row.said_blank);
    if (!row.said_at_start.empty() && text == Info(name).start)
        return std::string(row.said_at_start);
    return std::string(said);
}

std::string SpokenName(std::size_t index, const TSheet& sheet) {
    const Control& row = Controls()[index];
    if (row.kind == Kind::Spin && row.steps)
        return SpokenName(RowOf(*row.steps), sheet);
    if (const Control* field = Captioned(row.name))
        return SpokenName(RowOf(field->name), sheet);
    if (row.speech.empty())
        return row.field ? sheet.Text(*row.field) : std::string(row.text);
    if (row.speech_over)
        return Filled(row.speech, SaidName(*row.speech_over, sheet.Text(*row.speech_over)));
    return std::string(row.speech);
}

std::string AnnouncedWords(const std::vector<Field>& written, const TSheet& sheet) {
    std::string words;
    const auto add = [&words](std::string_view part) {
        if (!words.empty())
            words += ", ";
        words += part;
    };
    for (const Field field : written) {
        const std::size_t index = RowOf(field);
        const Control& row = Controls()[index];
        const std::string text = sheet.Text(field);
        switch (row.kind) {
        case Kind::Label:
            // A status text: a notice cleared shows nothing and says nothing.
            if (text.empty())
                continue;
            add(row.announced_with_name ? SpokenName(index, sheet) + ' ' + text : text);
            break;
        case Kind::Number:
        case Kind::Dice:
        case Kind::Name:
            add(SpokenName(index, sheet) + ' ' + text);
            break;
        default:
            break; // notes are the player's alone: no press writes them
        }
    }
    return words.empty() ? std::string("No change") : words;
}

} // namespace tovrane
