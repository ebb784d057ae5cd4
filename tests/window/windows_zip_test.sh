#!/usr/bin/env bash
# The Windows zip (made by cpack in scripts/windows), unpacked in a folder of its own: it holds
# one folder, named as the zip is; every program and DLL in it imports only Windows' own DLLs
# (SYSTEM_DLLS, one name a line, and the API sets api-ms-win-*, ext-ms-win-*) and the DLLs
# beside tovrane.exe, so that it runs on any Windows machine as it is unpacked; the Qt plugins
# the program loads are there, and the licences; and tovrane.exe is a GUI program (no console
# window) with the icon at 16, 24, 32, 48 and 256 px and a version resource naming VERSION.
#
# Usage: windows_zip_test.sh ZIP VERSION OBJDUMP SYSTEM_DLLS
set -euo pipefail
zip=$1
version=$2
objdump=$3
system_list=$4
if [ ! -f "$zip" ]; then
  echo "no $zip: scripts/windows makes it before it runs the tests" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/failures.sh
. "$(dirname "$0")/../failures.sh"

name=$(basename "$zip" .zip)
unzip -q "$zip" -d "$work/unpacked"
top=$(cd "$work/unpacked" && find . -mindepth 1 -maxdepth 1 -printf '%P\n' | sort)
if [ "$top" != "$name" ]; then
  echo "FAIL: the zip holds \"$(tr '\n' ' ' <<<"$top")\" at its top, not the one folder $name" >&2
  exit 1
fi
tree=$work/unpacked/$name

# --- The imports ---------------------------------------------------------------------------
system_dlls=" $(grep -v '^#' "$system_list" | tr '\n' ' ') "
# The DLLs beside the program, where Windows looks for them, in lower case as Windows
# compares names.
beside=" $(cd "$tree" && find . -maxdepth 1 -iname '*.dll' -printf '%P\n' |
  tr '[:upper:]\n' '[:lower:] ') "
binaries=0
while read -r binary; do
  binaries=$((binaries + 1))
  imports=$("$objdump" -p "$tree/$binary" | sed -n 's/^\s*DLL Name: //p')
  [ -n "$imports" ] || fail "$binary imports nothing, or objdump could not read it"
  while read -r dll; do
    [ -n "$dll" ] || continue
    lower=${dll,,}
    case $lower in
      api-ms-win-* | ext-ms-win-*) continue ;;
    esac
    [[ $system_dlls == *" $lower "* || $beside == *" $lower "* ]] ||
      fail "$binary imports $dll, which is neither Windows' own nor beside tovrane.exe"
  done <<<"$imports"
done < <(cd "$tree" && find . \( -iname '*.exe' -o -iname '*.dll' \) -printf '%P\n' | sort)
echo "$binaries programs and DLLs read"

# --- What the program needs beside itself --------------------------------------------------
for file in tovrane.exe platforms/qwindows.dll styles/qmodernwindowsstyle.dll LICENSE.txt \
  licences/Qt-LGPL-3.0.txt licences/Qt-GPL-3.0.txt licences/Qt-source.txt \
  licences/third-party.txt; do
  [ -s "$tree/$file" ] || fail "the zip has no $name/$file"
done

# --- The program itself --------------------------------------------------------------------
exe=$tree/tovrane.exe
if [ -f "$exe" ]; then
  headers=$("$objdump" -p "$exe")
  grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" ||
    fail "tovrane.exe is not a Windows GUI program"
  icon_sizes=$(wrestool -x -t 14 "$exe" >"$work/icon.ico" && icotool -l "$work/icon.ico" |
    sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ') || icon_sizes=
  [ "$icon_sizes" = "16 24 32 48 256 " ] ||
    fail "tovrane.exe's icon has the sizes \"$icon_sizes\", not 16 24 32 48 256"
  version_strings=$(wrestool -x --raw -t 16 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
    tr -c '[:print:]' '\n') || version_strings=
  grep -qx "$version" <<<"$version_strings" ||
    fail "tovrane.exe has no version resource naming $version"
fi

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
