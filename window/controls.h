#pragma once

// The window's controls as data: one row per control, in the order they are built.
// TFormTovrane walks the rows once; what differs between rows is here, what differs
// between kinds of control is in the building loop.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "sheet/sheet.h"

namespace tovrane {

enum class Kind : std::uint8_t {
    Heading, // the title, centred in its box
    Label,   // one line of text; a status text when bound to a field
    Number,  // a number field; the Spin row that follows it holds its arrows
    Spin,    // the arrows of the Number row just before it
    Name,    // a name the player can retype, drawn as a label
    Dice,    // a die field: two characters, no arrows
    Button,
    Panel, // a raised frame that holds the rows placed in it
    Notes, // multi-line free text
    Check,
};

// Where a row's place is measured from. A panel sits on the form, and its own row names
// the panel it is.
enum class In : std::uint8_t { Form, PanelDice, PanelCombat };
inline constexpr std::size_t kInCount = 3;

// The fonts of the window: all Liberation Sans, the metric twin of Arial, which also
// stands in for MS Sans Serif. Sizes are in pixels. Where the face is wider than the
// original at the same size, its stretch narrows it so that each text keeps its room.
enum class Face : std::uint8_t {
    Window,        // 11, everything without a font of its own
    Heading,       // 27 bold underlined
    Plain13,       // 13
    Plain19,       // 19, narrowed
    Bold11,        // 11 bold
    Bold13,        // 13 bold
    Bold15,        // 15 bold, narrowed
    Bold16,        // 16 bold
    Bold20,        // 20 bold
    Italic13,      // 13 italic
    Italic15,      // 15 italic, narrowed
    Under15Narrow, // 15 underlined, narrowed most
    Under15,       // 15 underlined, narrowed
    Under15Wide,   // 15 underlined, narrowed least
    BoldUnder13,   // 13 bold underlined
    BoldUnder15,   // 15 bold underlined
    BoldUnder16,   // 16 bold underlined
};
inline constexpr std::size_t kFaceCount = static_cast<std::size_t>(Face::BoldUnder16) + 1;

struct FaceSpec {
    int pixels;
    bool bold;
    bool italic;
    bool underline;
    int stretch; // percent of the face's own width
};

const std::array<FaceSpec, kFaceCount>& Faces();

using Click = void (*)(TSheet&);

struct Control {
    std::string_view name; // the control's name, also its objectName
    Kind kind;
    In in;
    int left;
    int top;
    int width;
    int height;
    std::string_view text; // caption; a control bound to a field starts with the field's text
    Face face;
    std::int32_t low;  // a spin's lowest number
    std::int32_t high; // a spin's highest number; the most characters typed into a name or die
    int tab;           // place in the keyboard order, from 1; 0 takes no focus
    std::string_view speech; // the accessible name, where the text alone would not say it
    std::optional<Field> field;
    Click click = nullptr;
    bool both_bars = false; // notes with a horizontal scroll bar as well as a vertical one
};

inline constexpr std::size_t kControlCount = 101;
inline constexpr std::size_t kTabStops = 43;

const std::array<Control, kControlCount>& Controls();

} // namespace tovrane
