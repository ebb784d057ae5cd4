// The page maker: writes the sheet's web page, index.html and page.css, from the control table,
// at build time. Every control becomes the browser's own element, with its row's name as its
// id, at its row's place and size in CSS pixels, in its face, with its spoken name and its Tab
// stop; so the page shows the whole sheet on its first frame, before any script runs. The
// module (module.cpp) only binds it.
//
//   tovrane_page_maker FOLDER [--no-script]
//
// --no-script leaves the scripts out: the same sheet, drawn and never bound, which is the
// floor a page cannot be usable before.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "layout/controls.h"
#include "layout/faces.h"
#include "sheet/sheet.h"
#include "web/names.h"

namespace tovrane {
namespace {

// The page loads its own files only; the module may be compiled, nothing else is run from
// text. No style or script is written into the page itself.
constexpr std::string_view kPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self'; font-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";

// The family every face is drawn in: Liberation Sans, the metric twin of Arial that stands in
// for the layout's MS Sans Serif too, served with the page under a name of its own so that
// the page draws the same wherever it is opened.
constexpr std::string_view kFamily = "Tovrane Sans";

// A face of the family as the page ships it, in fonts/.
struct FontFile {
    bool bold;
    bool italic;
    std::string_view file;
};
constexpr std::array<FontFile, 4> kFontFiles{{
    {false, false, "fonts/liberation-sans-regular.woff2"},
    {true, false, "fonts/liberation-sans-bold.woff2"},
    {false, true, "fonts/liberation-sans-italic.woff2"},
    {true, true, "fonts/liberation-sans-bold-italic.woff2"},
}};

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

bool FaceUsed(bool bold, bool italic) {
    for (const Control& row : Controls()) {
        const FaceSpec& face = Faces()[static_cast<std::size_t>(row.face)];
        if (face.bold == bold && face.italic == italic)
            return true;
    }
    return false;
}

std::string FaceClass(Face face) {
    std::string name("f");
    return name.append(std::to_string(static_cast<int>(face)));
}

// A fixed text narrowed by its face's stretch is drawn in an inner box, scaled across: the
// family has no narrower faces for the browser to choose.
bool Narrowed(const Control& row) {
    return (row.kind == Kind::Heading || (row.kind == Kind::Label && !row.field)) &&
           Faces()[static_cast<std::size_t>(row.face)].stretch != 100 && !row.text.empty();
}

class Page {
  public:
    explicit Page(bool scripts) : scripts_(scripts) {}

    std::string Html() {
        std::ostringstream html;
        html << "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
             << "<meta http-equiv=\"Content-Security-Policy\" content=\"" << kPolicy << "\">\n"
             << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
             << "<meta name=\"color-scheme\" content=\"light dark\">\n"
             << "<meta name=\"description\" content=\"Keep your Skill, Stamina and Luck and roll "
                "the dice for your gamebook adventure\">\n"
             << "<title>Tovrane</title>\n"
             << "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
             << "<link rel=\"icon\" href=\"icons/tovrane.svg\" type=\"image/svg+xml\">\n"
             << "<link rel=\"apple-touch-icon\" href=\"icons/tovrane-192.png\">\n";
        for (const FontFile& font : kFontFiles) {
            if (FaceUsed(font.bold, font.italic))
                html << "<link rel=\"preload\" href=\"" << font.file
                     << "\" as=\"font\" type=\"font/woff2\" crossorigin>\n";
        }
        html << "<link rel=\"stylesheet\" href=\"page.css\">\n";
        if (scripts_)
            html << "<script src=\"tovrane.js\" defer></script>\n"
                 << "<script src=\"page.js\" defer></script>\n";
        html << "</head>\n<body>\n<main id=\"form\">\n";
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const Control& row = Controls()[i];
            // A panel's own row names the panel it is; the panel holds the rows placed in it.
            if (row.in == In::Form || row.kind == Kind::Panel)
                Element(html, i);
        }
        html << "</main>\n"
             << "<div id=\"announcer\" aria-live=\"polite\"></div>\n"
             << "<footer><a href=\"licences.html\">Licences</a></footer>\n";
        if (scripts_)
            html << "<noscript><p>The sheet's buttons need JavaScript.</p></noscript>\n";
        html << "</body>\n</html>\n";
        return html.str();
    }

  private:
    // The attributes every element of a row has: its id, its row, its face, its spoken name
    // and its place in the Tab order.
    std::string Common(std::size_t i, std::string_view kind_class) const {
        const Control& row = Controls()[i];
        std::string attributes;
        attributes.append(" id=\"").append(row.name).append("\" data-row=\"");
        attributes.append(std::to_string(i)).append("\" class=\"").append(kind_class);
        if (row.face != Face::Window)
            attributes.append(" ").append(FaceClass(row.face));
        attributes.append("\"");
        if (const auto label = AriaLabel(i, start_))
            attributes.append(" aria-label=\"").append(Escaped(*label)).append("\"");
        if (row.tab > 0)
            attributes.append(" tabindex=\"").append(std::to_string(row.tab)).append("\"");
        if (row.tab == 1)
            attributes.append(" autofocus");
        return attributes;
    }

    std::string StartText(const Control& row) const {
        return row.field ? std::string(Info(*row.field).start) : std::string(row.text);
    }

    // A field's attributes: what it starts with, and no help from the browser that would
    // change what the player types or keep it for another visit (a reload is a fresh sheet).
    static std::string FieldAttributes() {
        return " autocomplete=\"off\" spellcheck=\"false\" autocapitalize=\"off\" "
               "autocorrect=\"off\"";
    }

    void Element(std::ostringstream& html, std::size_t i) {
        const Control& row = Controls()[i];
        const std::string text = Escaped(StartText(row));
        switch (row.kind) {
        case Kind::Heading:
            html << "<h1" << Common(i, "heading") << ">" << Inner(row, text) << "</h1>\n";
            break;
        case Kind::Label:
            if (row.field)
                // A status text: read with its name at any time; the announcer, not the
                // element, says it when it changes.
                html << "<output" << Common(i, "status") << " aria-live=\"off\">" << text
                     << "</output>\n";
            else
                html << "<div" << Common(i, "label") << ">" << Inner(row, text) << "</div>\n";
            break;
        case Kind::Number:
        case Kind::Dice:
            // A text field, not a number field: it holds whatever the player types, as the
            // desktop's does, and the keyboard a phone opens for it has the minus sign.
            html << "<input type=\"text\"" << Common(i, "number") << FieldAttributes()
                 << " inputmode=\"text\" enterkeyhint=\"next\"";
            if (row.limit > 0)
                html << " maxlength=\"" << row.limit << "\"";
            html << " value=\"" << text << "\">\n";
            break;
        case Kind::Name:
            html << "<input type=\"text\"" << Common(i, "name") << FieldAttributes()
                 << " enterkeyhint=\"next\" value=\"" << text << "\">\n";
            break;
        case Kind::Spin:
            // Out of the Tab order: the field it steps takes the typing; a screen reader still
            // finds both halves as buttons.
            html << "<div" << Common(i, "spin") << " role=\"group\">"
                 << "<button type=\"button\" tabindex=\"-1\" class=\"up\" "
                    "aria-label=\"Increase\"></button>"
                 << "<button type=\"button\" tabindex=\"-1\" class=\"down\" "
                    "aria-label=\"Decrease\"></button></div>\n";
            break;
        case Kind::Button:
            html << "<button type=\"button\"" << Common(i, "button") << ">" << text
                 << "</button>\n";
            break;
        case Kind::Panel:
            html << "<div" << Common(i, "panel") << " role=\"group\">\n";
            for (std::size_t j = 0; j < kControlCount; ++j) {
                if (Controls()[j].in == row.in && Controls()[j].kind != Kind::Panel)
                    Element(html, j);
            }
            html << "</div>\n";
            break;
        case Kind::Notes:
            html << "<textarea" << Common(i, row.both_bars ? "notes both" : "notes")
                 << FieldAttributes() << (row.both_bars ? " wrap=\"off\"" : "") << ">" << text
                 << "</textarea>\n";
            break;
        case Kind::Check:
            html << "<input type=\"checkbox\"" << Common(i, "check") << " autocomplete=\"off\">"
                 << "<label for=\"" << row.name << "\" id=\"" << row.name
                 << "Text\" class=\"check-text";
            if (row.face != Face::Window)
                html << " " << FaceClass(row.face);
            html << "\">" << text << "</label>\n";
            break;
        }
    }

    static std::string Inner(const Control& row, const std::string& text) {
        if (!Narrowed(row))
            return text;
        std::string inner("<span>");
        return inner.append(text).append("</span>");
    }

    bool scripts_;
    MemorySheet start_;
};

// The style sheet: the faces, how each kind of control looks, and every control's place.
std::string Css() {
    std::ostringstream css;
    for (const FontFile& font : kFontFiles) {
        if (!FaceUsed(font.bold, font.italic))
            continue;
        css << "@font-face { font-family: \"" << kFamily << "\"; src: url(" << font.file
            << ") format(\"woff2\"); font-weight: " << (font.bold ? 700 : 400)
            << "; font-style: " << (font.italic ? "italic" : "normal")
            << "; font-display: block; }\n";
    }

    // The form: as wide and tall as its rows reach, the page scrolling it where the screen is
    // smaller. Its face is the window's own.
    int right = 0;
    int bottom = 0;
    for (const Control& row : Controls()) {
        if (row.in != In::Form)
            continue;
        right = std::max(right, row.left + row.width);
        bottom = std::max(bottom, row.top + row.height);
    }
    const FaceSpec& window = Faces()[static_cast<std::size_t>(Face::Window)];
    css << ":root { color-scheme: light dark; }\n"
        << "html, body { margin: 0; background: ButtonFace; color: ButtonText; }\n"
        << "body { font: " << window.pixels << "px \"" << kFamily
        << "\", \"Liberation Sans\", Arial, sans-serif; line-height: 1.15; }\n"
        << "#form { display: block; position: relative; margin: 0 auto; width: " << right
        << "px; height: " << bottom << "px; }\n";

    // What every control shares: placed by its own box, border included.
    css << "#form * { box-sizing: border-box; margin: 0; }\n"
        << "#form [data-row] { position: absolute; font: inherit; color: inherit; }\n"
        << ".heading { text-align: center; white-space: pre; overflow: visible; }\n"
        << ".label, .status { white-space: pre; padding: 0; }\n"
        << ".label > span, .heading > span { display: inline-block; transform-origin: 0 0; "
           "text-decoration: inherit; }\n"
        << ".heading > span { transform-origin: 50% 0; }\n"
        // A status text grows to what is written from its row's width.
        << ".status { display: block; width: max-content !important; }\n"
        << ".number { padding: 0 2px; }\n"
        << ".name { padding: 0 1px; border: 0; background: transparent; outline-offset: 0; }\n"
        << ".button { padding: 0; white-space: pre; overflow: hidden; }\n"
        << ".panel { box-shadow: inset 1px 1px ButtonHighlight, inset -1px -1px GrayText; }\n"
        << ".notes { resize: none; overflow-y: scroll; padding: 2px; }\n"
        << ".notes.both { overflow-x: scroll; white-space: pre; }\n"
        // The check box's box is its row's, its text beside the mark inside it.
        << ".check { appearance: auto; width: 13px !important; height: 13px !important; "
           "top: 0; }\n"
        << ".check-text { position: absolute; white-space: pre; line-height: 17px; "
           "padding-left: 17px; }\n"
        // Two arrow buttons, the upper half and the lower half; held by a finger, they step
        // and neither scroll nor zoom the page.
        << ".spin { display: flex; flex-direction: column; touch-action: none; "
           "user-select: none; -webkit-user-select: none; -webkit-touch-callout: none; }\n"
        << ".spin > button { flex: 1 1 50%; min-height: 0; min-width: 0; padding: 0; "
           "position: relative; font: inherit; }\n"
        << ".spin > button::before { content: \"\"; position: absolute; left: 50%; top: 50%; "
           "margin: -2px 0 0 -4px; border: 4px solid transparent; }\n"
        << ".spin > .up::before { border-top: 0; border-bottom-color: currentColor; }\n"
        << ".spin > .down::before { border-bottom: 0; border-top-color: currentColor; }\n"
        << "#announcer { position: absolute; width: 1px; height: 1px; overflow: hidden; "
           "clip-path: inset(50%); white-space: nowrap; }\n"
        << "footer { text-align: center; padding: 8px; font-size: 12px; }\n"
        << "footer a { color: LinkText; }\n";

    // The faces.
    for (std::size_t f = 0; f < kFaceCount; ++f) {
        const FaceSpec& face = Faces()[f];
        const auto id = static_cast<Face>(f);
        if (id == Face::Window)
            continue;
        css << "#form ." << FaceClass(id) << " { font-size: " << face.pixels << "px; font-weight: "
            << (face.bold ? "bold" : "normal") << "; font-style: "
            << (face.italic ? "italic" : "normal") << "; text-decoration: "
            << (face.underline ? "underline" : "none") << "; }\n";
        if (face.stretch != 100) {
            char scale[16];
            std::snprintf(scale, sizeof scale, "%.2f", face.stretch / 100.0);
            css << "#form ." << FaceClass(id) << " > span { transform: scaleX(" << scale
                << "); }\n";
        }
    }

    // Every control at its place, a panel's rows from the panel's corner.
    for (const Control& row : Controls()) {
        css << "#" << row.name << " { left: " << row.left << "px; top: " << row.top
            << "px; width: " << row.width << "px; height: " << row.height << "px; }\n";
        if (row.kind == Kind::Label && row.field)
            css << "#" << row.name << " { min-width: " << row.width << "px; }\n";
        if (row.kind == Kind::Check)
            css << "#" << row.name << "Text { left: " << row.left << "px; top: " << row.top
                << "px; width: " << row.width << "px; height: " << row.height << "px; }\n"
                << "#" << row.name << " { left: " << row.left + 1 << "px; top: "
                << row.top + (row.height - 13) / 2 << "px; }\n";
    }

    // Printed, the whole sheet on one page, as the paper sheet it replaces.
    css << "@media print {\n"
        << "  @page { margin: 10mm; }\n"
        << "  html, body { background: none; color: #000; }\n"
        << "  #form { zoom: 0.9; break-inside: avoid; }\n"
        << "  footer, #announcer, noscript { display: none; }\n"
        << "}\n";
    return css.str();
}

bool Write(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

} // namespace
} // namespace tovrane

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::string_view(argv[2]) != "--no-script")) {
        std::cerr << "usage: tovrane_page_maker FOLDER [--no-script]\n";
        return 2;
    }
    const std::string folder = argv[1];
    tovrane::Page page(argc == 2);
    if (!tovrane::Write(folder + "/index.html", page.Html()) ||
        !tovrane::Write(folder + "/page.css", tovrane::Css())) {
        std::cerr << "tovrane_page_maker: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
