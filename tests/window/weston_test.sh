#!/usr/bin/env bash
# The window on Wayland: weston of its own on its headless backend (no display needed), with
# its usual desktop shell and panel, once per output in `outputs`. On each the program is
# started on Qt's wayland platform and the compositor is asked where it put the window: the
# whole frame must lie on the output, below the panel. A screenshot of the output is saved in
# the shots folder. Then the window test program runs on the same output (desktop_window_test.cpp:
# the window's size or maximised state, its scroll bars, keys, a held arrow and closing).
#
# Usage: weston_test.sh PROGRAM WINDOW_TEST SHOTS_FOLDER
#
# Weston's headless output has no keyboard or pointer, so nothing can ask the program to close
# from the compositor's side: the program is ended by a signal once looked at, and closing is
# checked by the window test program.
set -euo pipefail

program=$1
window_test=$2
shots=$3
installed=$4
# Each output: its name, its size in logical pixels, its scale, what the window does there
# (opens at its own size, or maximised) and which scroll bars show.
outputs=(
  "wide-1 1280 800 1 at-size down"
  "wide-2 1280 800 2 at-size down"
  # just wide enough for the window with Qt's own frame (3 px each side), not for a wider one
  "snug-1 670 520 1 at-size down"
  # just too short for it (a 30 px caption)
  "short-2 800 448 2 maximised down"
  "small-2 640 400 2 maximised both"
)
# ASan makes the programs slow to start; this is how long a window may take to show.
timeout_s=60

. "$(dirname "$0")/display_checks.sh"

# A private runtime folder, as Wayland wants it: the compositor's socket lives there.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-tovrane-test
export QT_QPA_PLATFORM=wayland
unset DISPLAY

# The box a view covers on the output, in logical pixels, as the compositor tells it in its
# scene graph: "x1 y1 x2 y2" for the first view whose description holds $1.
view_box() {
  weston-debug -o - scene-graph 2>/dev/null | awk -v view="$1" '
    /^\tView / { found = index($0, view) > 0; next }
    found && /position:/ {
      gsub(/[^-0-9]+/, " "); sub(/^ /, "")
      split($0, n, " "); print n[1], n[2], n[4], n[5]; exit
    }'
}
# The panel's view comes before its size: it is shown once it is as tall as the shell makes it.
panel_shown() {
  read -r _ _ _ panel_bottom < <(view_box "panel for output")
  ((${panel_bottom:-0} > 0))
}
window_shown() {
  box=$(view_box "top-level window 'Tovrane'")
  [ -n "$box" ]
}
# The app id the compositor was given for the window: its view is "top-level window 'TITLE'
# of APP_ID".
window_app_id() {
  weston-debug -o - scene-graph 2>/dev/null |
    sed -n "s/^\tView .*top-level window 'Tovrane' of \([^,]*\),.*/\1/p" | head -n 1
}

for row in "${outputs[@]}"; do
  read -r name width height scale window bars <<<"$row"
  checking=$name

  # The pixman renderer draws the output, so that it can be saved.
  weston --backend=headless-backend.so --width="$width" --height="$height" --scale="$scale" \
    --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config --debug \
    --log="$work/weston-$name.log" >/dev/null 2>&1 &
  weston_pid=$!
  pids+=("$weston_pid")
  if ! wait_for panel_shown; then
    fail "weston did not start"
    cat "$work/weston-$name.log" >&2
    break
  fi

  start_program "$work/program-$name.log"
  if await_window window_shown; then
    read -r x1 y1 x2 y2 <<<"$box"
    if [ "$row" = "${outputs[0]}" ]; then
      app_id=$(window_app_id)
      echo "$name: the window's app id is \"$app_id\""
      check_desktop_entry "$app_id"
    fi
    echo "$name: output ${width}x${height} at scale $scale, panel down to $panel_bottom," \
      "window with its frame at ($x1, $y1) -> ($x2, $y2)"
    if ((x1 < 0 || y1 < panel_bottom || x2 > width || y2 > height)); then
      fail "the frame ($x1, $y1) -> ($x2, $y2) leaves the output below the panel"
    fi
    # Maximised, the window takes all the output below the panel.
    whole="0 $panel_bottom $width $height"
    if [ "$window" = maximised ] && [ "$box" != "$whole" ]; then
      fail "not maximised"
    elif [ "$window" = at-size ] && [ "$box" = "$whole" ]; then
      fail "maximised, where it fits at its size"
    fi
    rm -f "$work"/wayland-screenshot-*.png
    # The screenshooter saves the output in its working folder, under the time's name.
    if (cd "$work" && weston-screenshooter); then
      mv "$work"/wayland-screenshot-*.png "$shots/$name.png"
    else
      fail "no screenshot"
    fi
    check_running
  fi
  end_program

  # Weston's headless output offers text input but has no seat, which Qt's wayland input
  # context does not expect of a focused window (it crashes); the window test gives its window
  # the focus itself and types through Qt, so it goes without an input method.
  run_window_test "$window" "$bars" qt "$work/test-$name.log" QT_IM_MODULE=none

  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  pids=("${pids[@]:0:${#pids[@]}-2}")
done

report
