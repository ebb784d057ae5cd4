#!/usr/bin/env python3
"""Writes the notices of the third-party code in the Windows package: the code Qt's build
bundled into its DLLs and plugins, each with its licence, as Qt's own attribution files in its
source tree name them, then the MinGW-w64 runtime's, from Debian's packaging of it.

Usage: third_party_notices.py QT_3RDPARTY_FOLDER OUTPUT GCC_COPYRIGHT MINGW_COPYRIGHT
"""
import json
import pathlib
import sys

BUNDLED = ["zlib", "pcre2", "double-conversion", "tinycbor", "easing", "blake2", "md4", "md5",
           "rfc6234", "sha1", "sha3", "siphash", "freetype", "harfbuzz-ng", "libpng", "icc",
           "D3D12MemoryAllocator"]


def main():
    root = pathlib.Path(sys.argv[1])
    output = pathlib.Path(sys.argv[2])
    gcc_copyright, mingw_copyright = (pathlib.Path(name) for name in sys.argv[3:5])
    lines = []
    for folder in BUNDLED:
        attribution = root / folder / "qt_attribution.json"
        entries = json.loads(attribution.read_text(encoding="utf-8"), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            lines.append(f"{entry['Name']} (built into Qt's DLLs)")
            lines.append("=" * 80)
            lines.append(f"Licence: {entry['License']}")
            copyright = entry.get("Copyright")
            if copyright:
                lines.append("\n".join(copyright) if isinstance(copyright, list) else copyright)
            files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
            for name in filter(None, files):
                lines.append("")
                licence = root / folder / name
                lines.append(licence.read_text(encoding="utf-8", errors="replace").rstrip())
            lines.append("")
    lines += [
        "The MinGW-w64 runtime: libstdc++-6.dll, libgcc_s_seh-1.dll (GCC, under the GNU",
        "General Public License version 3 with the GCC Runtime Library Exception, version 3.1)",
        "and libwinpthread-1.dll (MinGW-w64's winpthreads), from Debian's packaging of them:",
        "=" * 80,
    ]
    text = "\n".join(lines) + "\n"
    text += gcc_copyright.read_text(encoding="utf-8", errors="replace") + "\n"
    text += mingw_copyright.read_text(encoding="utf-8", errors="replace")
    output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
