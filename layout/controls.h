#pragma once

// The layout layer: the window described with no toolkit in it, between the sheet logic
// (sheet/) and the front ends that show it (the Qt window in window/, the page). It owns
// the control table with its places, faces (faces.h), limits, Tab order, spoken names and
// captions, the words a screen reader hears (speech.h) and the editing rules a front end
// applies to what the player types and steps (rules.h). A front end builds one control per
// row and reads every word it says from here; the values stay in the sheet.
//
// The window's controls as data: one row per control, in the order they are built. A front
// end walks the rows once and hands each to the builder of its kind; what differs between
// rows is here, what differs between kinds is in the builders.
//
// A row bound to a sheet field takes its name from the field table, and a spin row takes
// its place from the number field it steps, so neither is written twice. The table checks
// itself when it is compiled: tab numbers 1 to 43 each once, every field shown by exactly
// one control, every number field stepped by exactly one spin, names unique, and every
// name a row refers to (a caption, a template's name field) the right kind of row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "layout/faces.h"
#include "sheet/sheet.h"

namespace tovrane {

enum class Kind : std::uint8_t {
    Heading, // the title, centred in its box
    Label,   // one line of text; a status text when bound to a field
    Number,  // a number field, stepped by the Spin row that names it
    Spin,    // the arrows at the right edge of a number field
    Name,    // a name the player can retype, drawn as a label
    Dice,    // a die field: typing limited, no arrows
    Button,
    Panel, // a raised frame that holds the rows placed in it
    Notes, // multi-line free text
    Check,
};

// Where a row's place is measured from. A panel sits on the form, and its own row names
// the panel it is.
enum class In : std::uint8_t { Form, PanelDice, PanelCombat };
inline constexpr std::size_t kInCount = 3;

using Click = void (*)(TSheet&);

struct Control {
    std::string_view name{}; // the control's name, also its objectName
    Kind kind = Kind::Label;
    std::optional<Field> field{}; // the sheet field the control shows; it names the control
    std::optional<Field> steps{}; // a spin's number field, which gives it its place
    In in = In::Form;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text{}; // caption; a control bound to a field starts with the field's text
    Face face = Face::Window;
    std::int32_t spin_min = 0;
    std::int32_t spin_max = 0;
    int limit = 0; // the most characters the player may type into a name or die
    int tab = 0;   // place in the keyboard order, from 1; 0 takes no focus
    Click click = nullptr;
    bool both_bars = false; // notes with a horizontal scroll bar as well as a vertical one

    // What a screen reader is told. A spin goes by its field's spoken name.
    //
    // The spoken name, where the text alone would not say it. With `speech_over`, a template:
    // %1 stands for that name field's name as said, and follows what the player types there.
    std::string_view speech{};
    std::optional<Field> speech_over{};
    // The fixed label that captions this control; it is said with the control's name.
    std::string_view caption{};
    // A name field, within other controls' names: what its starting text is said as (empty:
    // as it stands, less a trailing colon), and what stands for it when it is blank.
    std::string_view said_at_start{};
    std::string_view said_blank{};
    // A result announced after its spoken name ("Dice total = 7"), where its text alone
    // would not say whose number it is; any other result is announced alone.
    bool announced_with_name = false;
};

inline constexpr std::size_t kControlCount = 101;
inline constexpr std::size_t kTabStops = 43;
inline constexpr int kSpinWidth = 15;

const std::array<Control, kControlCount>& Controls();

// The place in Controls() of the row showing `field`, and of the row of that name
// (kControlCount where no row has that name).
std::size_t RowOf(Field field);
std::size_t RowOf(std::string_view name);

struct Point {
    int left = 0;
    int top = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A row's place on the form: its own place, plus its panel's where it is placed in one.
Point PlaceOnForm(const Control& row);

// The form's content, which scrolls: it reaches the rightmost and the lowest control.
Size ContentSize();

// The window measures 671 x 445 with its frame, as a window manager usually draws it
// (kUsualFrame: a 4 px border and a 19 px caption). The inside, the client area that shows
// the content and scrolls it, is that less the frame: 663 x 418. A smaller screen gets a
// smaller window.
inline constexpr Size kWindowSize{671, 445};
inline constexpr Margins kUsualFrame{4, 23, 4, 4};
inline constexpr Size kClientSize{kWindowSize.width - kUsualFrame.left - kUsualFrame.right,
                                  kWindowSize.height - kUsualFrame.top - kUsualFrame.bottom};

} // namespace tovrane
