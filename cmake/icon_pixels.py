#!/usr/bin/env python3
"""Writes the window icon's bitmaps as C++ arrays of pixels, for the program to show them
without decoding a PNG at run time.

Usage: icon_pixels.py OUTPUT.cpp PNG...

Each PNG is one of the bitmaps rsvg-convert draws from the icon's SVG: square, 8 bits a
channel, red, green, blue and alpha, not interlaced. Its pixels are written as 0xAARRGGBB
numbers (straight alpha, QImage::Format_ARGB32), row by row, and every bitmap is listed in
tovrane::kWindowIconBitmaps (window/window_icon_bitmaps.h), smallest first.
"""

import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def paeth(left, above, above_left):
    estimate = left + above - above_left
    to_left, to_above, to_above_left = (abs(estimate - v) for v in (left, above, above_left))
    if to_left <= to_above and to_left <= to_above_left:
        return left
    return above if to_above <= to_above_left else above_left


def read_png(path):
    """The bitmap's size and its pixels as 0xAARRGGBB numbers."""
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(SIGNATURE):
        sys.exit(f"{path}: not a PNG")
    at = len(SIGNATURE)
    header = None
    compressed = bytearray()
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        sys.exit(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0) or width != height:
        sys.exit(f"{path}: not a square 8-bit RGBA bitmap without interlacing")
    raw = zlib.decompress(bytes(compressed))
    stride = width * 4
    if len(raw) != height * (stride + 1):
        sys.exit(f"{path}: {len(raw)} bytes of pixels for {width} x {height}")
    pixels = []
    above = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - 4] if x >= 4 else 0
            above_left = above[x - 4] if x >= 4 else 0
            if kind == 0:
                predicted = 0
            elif kind == 1:
                predicted = left
            elif kind == 2:
                predicted = above[x]
            elif kind == 3:
                predicted = (left + above[x]) // 2
            elif kind == 4:
                predicted = paeth(left, above[x], above_left)
            else:
                sys.exit(f"{path}: unknown filter {kind} on row {y}")
            row[x] = (row[x] + predicted) & 0xFF
        for x in range(0, stride, 4):
            red, green, blue, alpha = row[x:x + 4]
            pixels.append(alpha << 24 | red << 16 | green << 8 | blue)
        above = row
    return width, pixels


def main():
    output, pngs = sys.argv[1], sys.argv[2:]
    bitmaps = sorted(read_png(path) for path in pngs)
    lines = [
        "// The window icon's bitmaps as pixels, written at build time by cmake/icon_pixels.py",
        "// from the bitmaps drawn from packaging/tovrane.svg.",
        '#include "window/window_icon_bitmaps.h"',
        "",
        "namespace tovrane {",
        "namespace {",
    ]
    for size, pixels in bitmaps:
        lines.append(f"constexpr std::uint32_t kPixels{size}[] = {{")
        for at in range(0, len(pixels), 8):
            lines.append("    " + " ".join(f"0x{p:08x}u," for p in pixels[at:at + 8]))
        lines.append("};")
    lines.append("constexpr WindowIconBitmap kBitmaps[] = {")
    lines += [f"    {{{size}, kPixels{size}}}," for size, _ in bitmaps]
    lines += [
        "};",
        "} // namespace",
        "",
        "const std::span<const WindowIconBitmap> kWindowIconBitmaps(kBitmaps);",
        "",
        "} // namespace tovrane",
    ]
    with open(output, "w", encoding="ascii") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
