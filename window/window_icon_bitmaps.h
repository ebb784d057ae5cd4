#pragma once

// The window icon's bitmaps, built into the program as plain pixels: the build draws them from
// packaging/tovrane.svg and writes their pixels out as arrays (cmake/icon_pixels.py).

#include <cstdint>
#include <span>

namespace tovrane {

struct WindowIconBitmap {
    int size; // width and height, in pixels
    // size x size pixels, row by row, as 0xAARRGGBB (QImage::Format_ARGB32)
    std::span<const std::uint32_t> argb;
};

// Smallest first.
extern const std::span<const WindowIconBitmap> kWindowIconBitmaps;

} // namespace tovrane
