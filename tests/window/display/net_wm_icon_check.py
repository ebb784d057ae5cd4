#!/usr/bin/env python3
"""Checks a window's _NET_WM_ICON against the program's own icon bitmaps.

Usage: xprop -id WINDOW -notype -f _NET_WM_ICON 32c ' = $0+\\n' _NET_WM_ICON |
           net_wm_icon_check.py ICON_FOLDER

The property holds images one after the other: width, height, then width x height pixels as
ARGB numbers. Each must be the bitmap the build drew at that size (ICON_FOLDER/tovrane-N.png),
pixel for pixel; the window manager gets colours without premultiplied alpha, and Qt
premultiplies on the way, so pixels are compared premultiplied, to within one step.
"""

import subprocess
import sys


def bitmap(folder, size):
    raw = subprocess.run(
        ["convert", f"{folder}/tovrane-{size}.png", "-depth", "8", "rgba:-"],
        check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


def premultiplied(r, g, b, a):
    return tuple((c * a + 127) // 255 for c in (r, g, b)) + (a,)


def main():
    folder = sys.argv[1]
    text = sys.stdin.read()
    if "=" not in text:
        print("the window has no _NET_WM_ICON")
        return 1
    values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
    sizes = []
    failures = 0
    at = 0
    while at + 2 <= len(values):
        width, height = values[at], values[at + 1]
        pixels = values[at + 2:at + 2 + width * height]
        at += 2 + width * height
        if width != height or len(pixels) != width * height:
            print(f"an image of {width} x {height} with {len(pixels)} pixels")
            failures += 1
            continue
        sizes.append(width)
        try:
            expected = bitmap(folder, width)
        except subprocess.CalledProcessError:
            print(f"a {width} px image, and the program has no bitmap of that size")
            failures += 1
            continue
        off = 0
        for argb, rgba in zip(pixels, expected):
            shown = premultiplied((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24)
            drawn = premultiplied(*rgba)
            if any(abs(s - d) > 1 for s, d in zip(shown, drawn)):
                off += 1
        if off:
            print(f"the {width} px image differs from tovrane-{width}.png in {off} pixels")
            failures += 1
    print(f"_NET_WM_ICON holds {', '.join(map(str, sizes))} px")
    for size in (16, 32, 48):
        if size not in sizes:
            print(f"no {size} px image")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
