#!/usr/bin/env bash
# The Windows installer (made by cpack -G NSIS in scripts/windows) under Wine, in a fresh
# prefix of its own: a silent install puts the zip folder's files in the user's
# AppData\Local\Programs\Tovrane with Uninstall.exe, a Start menu shortcut to tovrane.exe with
# its icon and the entry in the list of installed programs; the installed program opens its
# window and ends with Alt+F4 (windows_program_test.sh); a silent uninstall leaves no file and
# no registry key behind; and an install over an older version (made here by cpack from a copy
# of the zip folder with a file more) replaces it, leaving none of the older version's files.
#
# Usage: windows_installer_test.sh SETUP.exe ZIP_FOLDER VERSION CPACK CPACK_CONFIG SHOTS_FOLDER
# Needs DISPLAY (an X server without a window manager), as scripts/windows provides it.
set -euo pipefail
setup=$1
stage=$2
version=$3
cpack=$4
cpack_config=$5
shots=$6
tests=$(dirname "$(readlink -f "$0")")
if [ ! -f "$setup" ]; then
  echo "no $setup: scripts/windows makes it before it runs the tests" >&2
  exit 1
fi
: "${DISPLAY:?an X display}"

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# Without Wine's Mono and Gecko (nothing here needs them), and without winemenubuilder, which
# would copy the Start menu's shortcuts into this machine's own menus under $HOME.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/window/windows_checks.sh
source "$(dirname "$0")/windows_checks.sh"

# The prefix as scripts/windows makes the zip program's: the layout's fonts, text smoothed.
# shellcheck source=tests/window/wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"
make_windows_prefix

# Windows' names of the user's folders, and where they are in the prefix.
windows_path() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
profile=$(winepath -u "$(windows_path USERPROFILE)" 2>/dev/null)
profile=${profile%/}
local_appdata=$(windows_path LOCALAPPDATA)
install_dir=$local_appdata\\Programs\\Tovrane
installed=$(winepath -u "$install_dir" 2>/dev/null)
installed=${installed%/}
shortcut=$(winepath -u "$(windows_path APPDATA)" 2>/dev/null)
shortcut=${shortcut%/}/Microsoft/Windows/Start\ Menu/Programs/Tovrane.lnk
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tovrane'
echo "user folder $profile, install folder $install_dir"

temp=$(winepath -u "$(windows_path TEMP)" 2>/dev/null)
temp=${temp%/}

# What the user's folders and registry hold, to compare before the install and after the
# uninstall. The uninstaller runs from a copy of itself in the temporary folder
# (%TEMP%\~nsu*.tmp), so that it can remove its own file, and asks Windows to delete that
# copy at the next start, which a Wine prefix never has: that copy alone is left out.
user_files() {
  (cd "$profile" && find . -type f ! -path "./${temp#"$profile"/}/~nsu*.tmp/*" | sort)
}
user_keys() { wine reg query 'HKCU\Software' /s 2>/dev/null | tr -d '\r'; }
# The files of a folder, with their sizes, one a line; nothing if there is no such folder.
listing() {
  [ -d "$1" ] || return 0
  (cd "$1" && find . -type f -printf '%p %s\n' | sort)
}
# A value of the uninstall entry, as "TYPE DATA"; nothing if there is no such value.
entry() {
  { wine reg query "$key" /v "$1" 2>/dev/null || true; } | tr -d '\r' |
    sed -n "s/^ *$1 \{4\}\(REG_[A-Z_]*\) \{4\}\(.*\)$/\1 \2/p"
}
install() {
  wine "$1" /S >/dev/null 2>&1 || fail "$(basename "$1") /S ended with $?"
  wineserver -w
}
uninstall() {
  if [ -f "$installed/Uninstall.exe" ]; then
    # It returns at once: the copy of itself in Temp does the work, which wineserver -w
    # waits for.
    wine "$installed/Uninstall.exe" /S >/dev/null 2>&1 || fail "Uninstall.exe /S ended with $?"
    wineserver -w
  else
    fail "no Uninstall.exe to uninstall with"
  fi
}
# The install folder holds the files of FOLDER, the same, and Uninstall.exe, nothing else.
check_installed() {
  { listing "$1" && echo "./Uninstall.exe"; } | sort >"$work/expected"
  listing "$installed" | sed 's|^\(./Uninstall.exe\) .*|\1|' >"$work/found"
  if ! diff "$work/expected" "$work/found" >"$work/diff"; then
    fail "the install folder does not hold the files of $(basename "$1") and Uninstall.exe:
$(cat "$work/diff")"
  elif ! diff -r -x Uninstall.exe "$1" "$installed" >/dev/null; then
    fail "the installed files differ from those of $(basename "$1")"
  fi
}
# Nothing of the install is left: no file in the user's folders, no key or value in the
# user's registry that was not there before the install.
check_nothing_left() {
  user_files >"$work/files-after"
  diff "$work/files-before" "$work/files-after" >"$work/diff" ||
    fail "$1 left files behind:
$(cat "$work/diff")"
  user_keys >"$work/keys-after"
  diff "$work/keys-before" "$work/keys-after" >"$work/diff" ||
    fail "$1 left the user's registry changed:
$(cat "$work/diff")"
  wine reg query "$key" >/dev/null 2>&1 && fail "$1 left the uninstall entry $key"
  [ -e "$installed" ] && fail "$1 left the install folder"
  [ -e "$shortcut" ] && fail "$1 left the Start menu shortcut"
  return 0
}

user_files >"$work/files-before"
user_keys >"$work/keys-before"

# --- The installer itself ------------------------------------------------------------------
# It asks Windows for no administrator rights (its manifest runs it as the user who starts it)
# and shows the program's own icon.
level=$(wrestool -x --raw -t 24 "$setup" 2>/dev/null | grep -ao 'requestedExecutionLevel level="[^"]*"' ||
  true)
[ "$level" = 'requestedExecutionLevel level="asInvoker"' ] ||
  fail "the installer's manifest asks for \"${level:-no execution level}\", not asInvoker"
wrestool -x -t 14 "$setup" >"$work/setup.ico" 2>/dev/null || true
wrestool -x -t 14 "$stage/tovrane.exe" >"$work/program.ico"
cmp -s "$work/setup.ico" "$work/program.ico" || fail "the installer's icon is not the program's"

# --- A silent install ----------------------------------------------------------------------
install "$setup"
if [ ! -f "$installed/tovrane.exe" ]; then
  fail "no tovrane.exe in $installed after a silent install"
fi
[ -f "$installed/Uninstall.exe" ] || fail "no Uninstall.exe in $installed"
check_installed "$stage"

# The shortcut starts the installed tovrane.exe, with the icon at index 0 of that file: its
# target and its icon's place are read from the .lnk file itself.
if [ ! -f "$shortcut" ]; then
  fail "no Start menu shortcut at $shortcut"
else
  target=- icon=-
  { read -r target && read -r icon; } < <(python3 - "$shortcut" <<'EOF'
import struct, sys

data = open(sys.argv[1], "rb").read()
flags, = struct.unpack_from("<I", data, 0x14)
icon_index, = struct.unpack_from("<i", data, 0x38)
at = 0x4C
if flags & 0x01:  # the target's ID list
    at += 2 + struct.unpack_from("<H", data, at)[0]
target = "-"
if flags & 0x02:  # the target's path, in the link info
    size, = struct.unpack_from("<I", data, at)
    base, = struct.unpack_from("<I", data, at + 16)
    target = data[at + base:data.index(b"\0", at + base)].decode("latin-1")
    at += size
icon = "-"
unicode = flags & 0x80
# the name, the relative path, the working folder, the arguments, the icon's place
for bit in (0x04, 0x08, 0x10, 0x20, 0x40):
    if flags & bit:
        count, = struct.unpack_from("<H", data, at)
        size = count * 2 if unicode else count
        text = data[at + 2:at + 2 + size].decode("utf-16-le" if unicode else "latin-1")
        at += 2 + size
        if bit == 0x40:
            icon = "%s,%d" % (text, icon_index)
print(target)
print(icon)
EOF
  ) || true
  echo "shortcut to $target, icon $icon"
  [ "${target,,}" = "${install_dir,,}\\tovrane.exe" ] ||
    fail "the shortcut leads to $target, not $install_dir\\tovrane.exe"
  [ "${icon,,}" = "${install_dir,,}\\tovrane.exe,0" ] ||
    fail "the shortcut's icon is $icon, not $install_dir\\tovrane.exe,0"
fi

# The entry in the list of installed programs.
expect_entry() { # value, "TYPE DATA"
  local found
  found=$(entry "$1")
  [ "$found" = "$2" ] || fail "the entry's $1 is \"$found\", not \"$2\""
}
expect_entry DisplayName "REG_SZ Tovrane"
expect_entry DisplayVersion "REG_SZ $version"
expect_entry Publisher "REG_SZ Tovrane developers"
expect_entry DisplayIcon "REG_SZ $install_dir\\tovrane.exe,0"
expect_entry InstallLocation "REG_SZ $install_dir"
expect_entry UninstallString "REG_SZ \"$install_dir\\Uninstall.exe\""
expect_entry QuietUninstallString "REG_SZ \"$install_dir\\Uninstall.exe\" /S"
expect_entry NoModify "REG_DWORD 0x1"
expect_entry NoRepair "REG_DWORD 0x1"
# The size in kB, within 3 % of what the installed files hold.
size=$(entry EstimatedSize)
kilobytes=$(listing "$installed" | awk '{ n += $2 } END { print int(n / 1024) }')
echo "EstimatedSize $size, installed ${kilobytes} kB"
if [[ "$size" =~ ^REG_DWORD\ (0x[0-9a-fA-F]+)$ ]]; then
  estimated=$((BASH_REMATCH[1]))
  ((estimated * 100 >= kilobytes * 97 && estimated * 100 <= kilobytes * 103)) ||
    fail "the entry's EstimatedSize is $estimated kB, the installed files hold $kilobytes kB"
else
  fail "the entry's EstimatedSize is \"$size\", not a REG_DWORD"
fi

# --- The installed program -----------------------------------------------------------------
if [ -f "$installed/tovrane.exe" ]; then
  "$tests/windows_program_test.sh" "$installed/tovrane.exe" "$shots" ||
    fail "the installed program failed windows_program_test.sh"
  wineserver -w
fi

# --- A silent uninstall --------------------------------------------------------------------
# It removes what was installed, not the folder as a whole: a file the user put there stays,
# and the folder with it, alone.
[ -d "$installed" ] && echo "the user's own" >"$installed/notes.txt"
uninstall
if [ ! -d "$installed" ]; then
  fail "the uninstall removed the install folder, and the user's notes.txt in it"
elif [ "$(listing "$installed")" != "./notes.txt 15" ]; then
  fail "the uninstall did not leave the user's notes.txt alone in the install folder:
$(listing "$installed")"
fi
rm -rf "$installed"
check_nothing_left "the silent uninstall"

# --- An install over an older version ------------------------------------------------------
# The older version: the same files with one more, in a folder of its own, which the current
# version lacks.
old_stage=$work/old/tovrane-0.9.0-windows-x64
mkdir -p "$work/old"
cp -r "$stage" "$old_stage"
mkdir "$old_stage/imageformats"
echo "a plugin of the older version" >"$old_stage/imageformats/qold.dll"
"$cpack" -G NSIS --config "$cpack_config" -B "$work/old" \
  -D CPACK_PACKAGE_VERSION=0.9.0 \
  -D CPACK_PACKAGE_FILE_NAME=tovrane-0.9.0-windows-x64-setup \
  -D "CPACK_INSTALLED_DIRECTORIES=$old_stage;." >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack did not make the older version's installer" >&2
  exit 1
}
install "$work/old/tovrane-0.9.0-windows-x64-setup.exe"
expect_entry DisplayVersion "REG_SZ 0.9.0"
[ -f "$installed/imageformats/qold.dll" ] || fail "the older version did not install its file"
install "$setup"
expect_entry DisplayVersion "REG_SZ $version"
[ -e "$installed/imageformats" ] && fail "the older version's imageformats\\ is still there"
check_installed "$stage"
[ -f "$shortcut" ] || fail "no Start menu shortcut after the install over the older version"
uninstall
check_nothing_left "the uninstall after the install over the older version"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
