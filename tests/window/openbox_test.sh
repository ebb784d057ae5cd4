#!/usr/bin/env bash
# The window on a real X11 desktop: a 1280 x 800 Xvfb screen of its own with openbox as the
# window manager, and the program started on it at Qt's scale factors 1, 1.5 and 2. At each
# scale the window is checked as the window manager placed it, and the whole screen is saved
# as a screenshot in the shots folder.
#
# Usage: openbox_test.sh PROGRAM SHOTS_FOLDER ICON_FOLDER
# (ICON_FOLDER: the icon's bitmaps as the build drew them, tovrane-<size>.png)
#
# Each check_* function gets the scale factor, with the window's id in $window; add a check
# by writing a function and naming it in `checks`.
set -euo pipefail

program=$1
shots=$2
icons=$3
checks=(check_frame_on_screen check_frame_centred check_placed_once check_icon)
scales=(1 1.5 2)
# Openbox draws every frame in one theme: the extents are known before the window shows.
# ASan makes the program slow to start; this is how long it may take to show its window.
timeout_s=30

. "$(dirname "$0")/display_checks.sh"

# The X server picks a free display and writes its number to the given descriptor.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec {display_fd}>&-
wait_for grep -q '^[0-9]' "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
echo "display $DISPLAY"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# Openbox announces itself before it has worked out the work area: wait for both.
wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
    xprop -root _NET_WORKAREA | grep -q '='
}
if ! wait_for wm_running; then
  cat "$work/openbox.log" >&2
  exit 1
fi

. "$(dirname "$0")/x11_checks.sh"
read_work_area

# The frame (openbox's window around the program's) takes at most two places from its
# mapping on: where it opens, and one correction once the real frame is known.
check_placed_once() {
  local frame
  frame=$(xwininfo -id "$window" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  # The frame's parent may be openbox's own wrapper; the outermost one below the root counts.
  local root
  root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  while :; do
    local up
    up=$(xwininfo -id "$frame" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ "$up" = "$root" ] && break
    frame=$up
  done
  local places
  # xev writes one paragraph per event.
  places=$(awk -v RS= -v frame="$frame" '
      !index($0, " window " frame ",") { next }
      /^MapNotify/ { mapped = 1; n = 1 }
      /^ConfigureNotify/ {
        match($0, /\(-?[0-9]+,-?[0-9]+\)/); place = substr($0, RSTART, RLENGTH)
        if (mapped && place != last) n++
        last = place
      }
      END { print n + 0 }' "$work/events")
  echo "scale $1: the frame took $places place(s) from its mapping on"
  if ((places > 2)); then
    fail "the frame took $places places after it was mapped"
  fi
}

for scale in "${scales[@]}"; do
  checking=$scale
  # Every change to the root window's children, from before the program starts.
  xev -root -event substructure >"$work/events" 2>&1 &
  xev_pid=$!
  pids+=("$xev_pid")
  sleep 0.2

  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
    "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  if ! wait_for find_window; then
    fail "no window"
    cat "$work/program.log" >&2
  else
    # Let the window settle: a correction, if any, comes right after the first paint.
    sleep 1
    read_frame
    echo "scale $scale: client $((frame_w - left - right))x$((frame_h - top - bottom)), frame ${frame_w}x${frame_h}+${frame_x}+${frame_y}, extents $left $right $top $bottom"
    import -window root "$shots/scale-$scale.png"
    for check in "${checks[@]}"; do
      "$check" "$scale"
    done
  fi

  kill "$program_pid" "$xev_pid" 2>/dev/null || true
  wait "$program_pid" "$xev_pid" 2>/dev/null || true
  pids=("${pids[@]:0:${#pids[@]}-2}")
done

report
