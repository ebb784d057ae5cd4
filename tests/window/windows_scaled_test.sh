#!/usr/bin/env bash
# tovrane.exe as packed in the zip, on a Windows desktop of 1366 x 768 (a laptop's screen)
# drawn by Wine itself, frames, caption and taskbar included, at the DPI the Wine prefix is
# set to (96, or 144 for Windows' 150 %): Windows tells (window_probe) that the window is at
# that DPI, that its inside is the layout's 663 x 418 times DPI / 96 (to a pixel), and that
# the whole window, frame and caption included, is on the screen's free area. Alt+F4 then
# ends the program with 0. The desktop is saved as SHOTS/windows-scaled-<dpi>.png.
#
# Usage: windows_scaled_test.sh PROGRAM.exe PROBE.exe SHOTS_FOLDER
# Needs DISPLAY (an X server), WINEPREFIX and TOVRANE_WINE_DPI (the DPI the prefix is set to),
# as scripts/windows provides them. The program runs with plain Wine: only the DLLs beside it
# are on its path.
set -euo pipefail
program=$1
probe=$2
shots=$3
: "${DISPLAY:?an X display}" "${WINEPREFIX:?a Wine prefix}" "${TOVRANE_WINE_DPI:?the DPI}"
for file in "$program" "$probe"; do
  [ -f "$file" ] || {
    echo "no $file: scripts/windows builds and packs it before it runs the tests" >&2
    exit 1
  }
done
export WINEDEBUG=-all
dpi=$TOVRANE_WINE_DPI
mkdir -p "$shots"
work=$(mktemp -d)
program_pid=
# The two programs open on a Wine desktop of their own, named by the prefix's settings for
# them alone, which are taken away again at the end.
app_keys=('HKCU\Software\Wine\AppDefaults\tovrane.exe' 'HKCU\Software\Wine\AppDefaults\window_probe.exe')
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  for key in "${app_keys[@]}"; do
    wine reg delete "$key" /f >/dev/null 2>&1 || true
  done
  wine reg delete 'HKCU\Software\Wine\Explorer\Desktops' /v Laptop /f >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/window/windows_checks.sh
source "$(dirname "$0")/windows_checks.sh"

wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Laptop /t REG_SZ /d 1366x768 /f >/dev/null 2>&1
for key in "${app_keys[@]}"; do
  wine reg add "$key\\Explorer" /v Desktop /t REG_SZ /d Laptop /f >/dev/null 2>&1
done

wine "$program" >"$work/program.log" 2>&1 &
program_pid=$!
if ! wine "$probe" Tovrane 2>"$work/probe.log" | tr -d '\r' >"$work/probe.txt"; then
  cat "$work/program.log" "$work/probe.log" >&2
  echo "FAIL: Windows shows no window titled Tovrane" >&2
  exit 1
fi
sleep 2 # the first paint
cat "$work/probe.txt"

# The numbers the probe printed: dpi N, then left top right bottom of each rectangle.
value() { sed -n "s/^$1 //p" "$work/probe.txt"; }
read -r frame_left frame_top frame_right frame_bottom <<<"$(value frame)"
read -r in_left in_top in_right in_bottom <<<"$(value inside)"
read -r free_left free_top free_right free_bottom <<<"$(value free)"
read -r screen_left screen_top screen_right screen_bottom <<<"$(value screen)"
window_dpi=$(value dpi)

[ "$window_dpi" = "$dpi" ] || fail "Windows gives the window $window_dpi DPI, not $dpi"
screen="$((screen_right - screen_left))x$((screen_bottom - screen_top))"
[ "$screen" = 1366x768 ] || fail "the screen is $screen, not 1366x768"
# The inside: the layout's size times the scale, to within a pixel of the exact product.
width=$((in_right - in_left))
height=$((in_bottom - in_top))
for side in "width $width 663" "height $height 418"; do
  read -r name got layout <<<"$side"
  exact2=$((layout * dpi * 2 / 96)) # twice the exact size, to keep the half pixel
  if ((2 * got < exact2 - 2 || 2 * got > exact2 + 2)); then
    fail "the inside's $name is $got px, not $layout x $dpi / 96 = $((exact2 / 2)).$((exact2 % 2 * 5)) to a pixel"
  fi
done
echo "inside ${width}x${height} at $dpi DPI"
# The whole window on the free area: the frame's every side within it.
if ((frame_left < free_left || frame_top < free_top || frame_right > free_right ||
  frame_bottom > free_bottom)); then
  fail "the window with its frame ($frame_left,$frame_top)-($frame_right,$frame_bottom) is not all on the free area ($free_left,$free_top)-($free_right,$free_bottom)"
fi
if ((frame_top >= in_top || frame_left > in_left)); then
  fail "the frame ($frame_left,$frame_top) does not hold the inside ($in_left,$in_top): no caption?"
fi

# The desktop as a player sees it: Wine's desktop is one X window of 1366 x 768, where the
# Windows screen's point (x, y) is the X window's (x, y).
desktop=$(xdotool search --onlyvisible --name 'Wine desktop' 2>/dev/null | head -n 1) || true
if [ -z "$desktop" ]; then
  fail "no X window for Wine's desktop"
  exit 1
fi
import -window "$desktop" "$shots/windows-scaled-$dpi.png"

# Alt+F4 on the window, clicked on its caption first, closes it, and the program ends with 0.
xdotool mousemove --window "$desktop" $(((frame_left + frame_right) / 2)) $(((frame_top + in_top) / 2)) click 1
sleep 0.5
xdotool key alt+F4
expect_closed

if ((failures > 0)); then
  echo "$failures check(s) failed; the desktop is in $shots/windows-scaled-$dpi.png" >&2
  exit 1
fi
