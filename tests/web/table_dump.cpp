// Writes the control table as JSON, as the page's tests read it: every row's name, kind,
// place and size on the form (a row in a panel offset by its panel), keyboard order, and the
// name a screen reader is told on a fresh sheet.
//
//   table_dump > table.json

#include <cstdio>
#include <string>
#include <string_view>

#include "layout/controls.h"
#include "layout/speech.h"
#include "sheet/sheet.h"

namespace {

using tovrane::Control;
using tovrane::Controls;
using tovrane::Kind;

std::string_view KindName(Kind kind) {
    switch (kind) {
    case Kind::Heading:
        return "heading";
    case Kind::Label:
        return "label";
    case Kind::Number:
        return "number";
    case Kind::Spin:
        return "spin";
    case Kind::Name:
        return "name";
    case Kind::Dice:
        return "dice";
    case Kind::Button:
        return "button";
    case Kind::Panel:
        return "panel";
    case Kind::Notes:
        return "notes";
    case Kind::Check:
        return "check";
    }
    return "unknown";
}

// A JSON string: quotes, backslashes and control characters escaped, the rest as it is
// (the texts are UTF-8 already).
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace

int main() {
    const tovrane::MemorySheet sheet;
    const auto& rows = Controls();
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Control& row = rows[i];
        const tovrane::Point place = tovrane::PlaceOnForm(row);
        out += "  {\"name\": " + Quoted(row.name) + ", \"kind\": " + Quoted(KindName(row.kind)) +
               ", \"left\": " + std::to_string(place.left) + ", \"top\": " + std::to_string(place.top) +
               ", \"width\": " + std::to_string(row.width) +
               ", \"height\": " + std::to_string(row.height) +
               ", \"tab\": " + std::to_string(row.tab) + ", \"text\": " + Quoted(row.text) +
               ", \"limit\": " + std::to_string(row.limit) +
               ", \"spin_min\": " + std::to_string(row.spin_min) +
               ", \"spin_max\": " + std::to_string(row.spin_max) +
               ", \"steps\": " + Quoted(row.steps ? tovrane::Info(*row.steps).name : "") +
               ", \"spoken\": " + Quoted(tovrane::SpokenName(i, sheet)) + "}" +
               (i + 1 < rows.size() ? ",\n" : "\n");
    }
    out += "]\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
