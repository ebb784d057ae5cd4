#!/usr/bin/env python3
"""Gives a Wine prefix the two font families the window asks for on Windows, as every Windows
machine has them: "Arial" and "Microsoft Sans Serif", made of Liberation Sans (Arial's metric
twin) under those names, in the four styles, in the prefix's Fonts folder and named in its
registry's list of fonts, where Windows' own DirectWrite (which Qt 6.8 draws text with) and GDI
both find them.

    windows_fonts.py WINDOWS_FONTS_FOLDER LIBERATION_FOLDER

prints one "<name in the registry>=<file>" line per font made, for the caller to register.
"""
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

STYLES = {"Regular": "", "Bold": " Bold", "Italic": " Italic", "BoldItalic": " Bold Italic"}
FAMILIES = ["Arial", "Microsoft Sans Serif"]


def renamed(source: Path, family: str, style: str, target: Path) -> None:
    font = TTFont(source)
    names = font["name"]
    full = family + STYLES[style]
    for record in list(names.names):
        ids = (record.platformID, record.platEncID, record.langID)
        if record.nameID in (1, 16):
            names.setName(family, record.nameID, *ids)
        elif record.nameID == 4:
            names.setName(full, 4, *ids)
        elif record.nameID == 6:
            names.setName(f"{family}-{style}".replace(" ", ""), 6, *ids)
    font.save(target)


def main() -> None:
    fonts, liberation = Path(sys.argv[1]), Path(sys.argv[2])
    fonts.mkdir(parents=True, exist_ok=True)
    for family in FAMILIES:
        for style, suffix in STYLES.items():
            file = f"{family.replace(' ', '').lower()}-{style.lower()}.ttf"
            renamed(liberation / f"LiberationSans-{style}.ttf", family, style, fonts / file)
            print(f"{family}{suffix} (TrueType)={file}")


if __name__ == "__main__":
    main()
