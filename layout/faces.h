#pragma once

// The window's typefaces as data: which faces there are and what each one is. A control
// names its face in the control table; a front end makes its fonts from these rows (the Qt
// window's in window/faces.h).

#include <array>
#include <cstddef>
#include <cstdint>

namespace tovrane {

// The fonts of the window. The layout was drawn in "MS Sans Serif", with "Arial" for the
// title. On Windows the faces take those families (or Microsoft Sans Serif, the scalable
// MS Sans Serif, where Windows has that one only as a bitmap font); elsewhere they are all
// Liberation Sans, the metric twin of Arial, which also stands in for MS Sans Serif. Sizes
// are in pixels. In Liberation Sans, where a face is wider than the original at the same
// size, the stretch in the table narrows it so that each text keeps its room.
enum class Face : std::uint8_t {
    Window,        // 11, everything without a font of its own
    BoldUnder27,   // 27 bold underlined, the title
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

// The family a face is drawn in, as the layout names it.
enum class Family : std::uint8_t {
    Window, // "MS Sans Serif", the window's own
    Title,  // "Arial"
};

struct FaceSpec {
    Family family;
    int pixels;
    bool bold;
    bool italic;
    bool underline;
    int stretch; // percent of the face's own width, in Liberation Sans
};

// Every face in enum order.
const std::array<FaceSpec, kFaceCount>& Faces();

} // namespace tovrane
