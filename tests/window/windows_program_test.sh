#!/usr/bin/env bash
# tovrane.exe as packed in the zip, under Wine through Qt's Windows platform, driven with the
# X server's own pointer and keyboard: the window opens with its 663 x 418 inside, a click on
# a spin's up arrow steps its field, a click on "Roll 2 die" writes a die in each die field
# (both read back through the clipboard), and Alt+F4 ends the program with 0. The window is saved as SHOTS/windows-program.png.
#
# Usage: windows_program_test.sh PROGRAM.exe SHOTS_FOLDER
# Needs DISPLAY (an X server without a window manager) and WINEPREFIX, as scripts/windows
# provides them. The program runs with plain Wine: only the DLLs beside it are on its path.
set -euo pipefail
program=$1
shots=$2
if [ ! -f "$program" ]; then
  echo "no $program: scripts/windows packs it before it runs the tests" >&2
  exit 1
fi
: "${DISPLAY:?an X display}" "${WINEPREFIX:?a Wine prefix}"
export WINEDEBUG=-all
mkdir -p "$shots"
work=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/window/windows_checks.sh
source "$(dirname "$0")/windows_checks.sh"

wine "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Tovrane$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  cat "$work/program.log" >&2
  echo "FAIL: no window titled Tovrane" >&2
  exit 1
fi
sleep 2 # the first paint, and the icon after it

# The inside of the window is the X window itself (there is no window manager to frame it).
size=$(xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
echo "window $window, inside $size"
[ "$size" = 663x418 ] || fail "the inside is $size, not 663x418"

shot() { import -window "$window" "$work/$1.png"; }
# Whether a 400 x 100 strip of one shot, Y1 down, is the same as the other's, Y2 down (right of
# the initial Skill, whose caret blinks).
same_strip() {
  convert "$work/$1.png" -crop "400x100+210+$2" +repage "$work/a.png"
  convert "$work/$3.png" -crop "400x100+210+$4" +repage "$work/b.png"
  [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" = 0 ]
}
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
}
# The text of the field at X Y, as the program copies it: a click into it, Ctrl+A, Ctrl+C,
# and the clipboard read back through the X server (Wine hands it over).
field() {
  # xclip keeps the clipboard in a process of its own until the program takes it: not on
  # this output, which would wait for it forever if the program never does.
  printf '(nothing copied)' | xclip -selection clipboard >/dev/null 2>&1
  click "$1" "$2"
  xdotool key ctrl+a ctrl+c
  sleep 0.5
  timeout 5 xclip -o -selection clipboard 2>/dev/null || echo '(no clipboard)'
}

shot start
cp "$work/start.png" "$shots/windows-program.png"

# The initial Skill's up arrow (ScrollSkill at 195, 80, 15 x 28) steps EditSkill
# (162, 80, 33 x 28) from 0 to 1.
click 202 86
skill=$(field 175 93)
echo "EditSkill after its up arrow: \"$skill\""
[ "$skill" = 1 ] || fail "a click on ScrollSkill's up arrow gave EditSkill \"$skill\", not \"1\""
shot spun

# "Roll 2 die" sits below the first screenful: one turn of the wheel down, then find how far
# the view moved by matching the shots.
xdotool mousemove --window "$window" 330 200 click 5
sleep 0.5
shot scrolled
moved=
for step in $(seq 10 10 300); do
  if same_strip spun $((step + 20)) scrolled 20; then
    moved=$step
    break
  fi
done
echo "one turn of the wheel scrolls ${moved:-an unknown number of} px"
if [ -z "$moved" ]; then
  fail "the wheel did not scroll the view"
else
  # PanelDice at 352, 344; in it BtnDie2 at 112, 72 (49 x 25), EditDie1 at 48, 38 and
  # EditDie2 at 120, 38 (33 x 21): a die each, 1 to 6.
  top=$((344 - moved))
  click $((352 + 112 + 24)) $((top + 72 + 12))
  shot rolled
  for left in 48 120; do
    die=$(field $((352 + left + 16)) $((top + 38 + 10)))
    echo "die field at $left after Roll 2 die: \"$die\""
    [[ "$die" =~ ^[1-6]$ ]] || fail "Roll 2 die gave the die field at $left \"$die\""
  done
fi
cp "$work"/{spun,scrolled,rolled}.png "$shots/" 2>/dev/null || true

# Alt+F4 closes the window, and the program ends with 0.
xdotool windowfocus --sync "$window" key alt+F4 2>/dev/null || xdotool key alt+F4
expect_closed

if ((failures > 0)); then
  echo "$failures check(s) failed; shots in $shots" >&2
  exit 1
fi
