#!/usr/bin/env bash
# The window under GNOME's compositor, mutter, alone (no GNOME Shell, no session), in both of
# its roles:
# - on Wayland: mutter as a headless compositor with one virtual monitor, per row of
#   `wayland_outputs`. Plain mutter tells no one where it put a window, so it is asked to log
#   it: its geometry debug topic gives the window's rectangle (its frame, which on Wayland is
#   the one Qt draws itself: mutter offers no server-side decorations) and the work area, and
#   the Wayland library's own log of what mutter receives gives the app id the window set.
# - on X11: mutter as the window manager of an Xvfb screen of its own, per row of
#   `x11_screens`, read through X11 as openbox_test.sh reads openbox (x11_checks.sh), and
#   closed by a click on the close button mutter draws.
# On each the whole frame must lie in the work area, the window must open at its size where it
# fits and maximised (on X11 under mutter 48, made smaller) where it does not, and a
# screenshot of the screen is saved in the shots folder; then the window test program (desktop_window_test.cpp) runs on the same screen: the
# inside's size, the scroll bars, Tab and Space, a held arrow, closing. On X11 its keys and
# clicks are typed for real, through the X server.
#
# Usage: mutter_test.sh PROGRAM WINDOW_TEST SHOTS_FOLDER INSTALLED_FOLDER ICON_FOLDER
set -euo pipefail

program=$1
window_test=$2
shots=$3
installed=$4
icons=$5
here=$(dirname "$0")
# Each Wayland output: its name, its mode in pixels, its scale, what the window does there
# (opens at its own size, or maximised) and which scroll bars show. Mutter offers a scale only
# where it leaves at least 800 x 480 logical pixels, so the output too small for the window is
# one at scale 1.
wayland_outputs=(
  "wide-1 1280 800 1 at-size down"
  "wide-2 2560 1600 2 at-size down"
  "small-1 640 400 1 maximised both"
)
# Each X11 screen, alike; its scale is Qt's scale factor (mutter, alone here, draws its frames
# at 1 whatever GNOME's scaling factor setting says). At 2 on 1280 x 800 the window has
# 640 x 400 logical pixels, too few for it.
# There the program makes the window as large as the work area holds with its frame: mutter 43
# then maximises it by itself (a window nearly the work area's size, its "auto-maximize");
# mutter 48 leaves it so, or maximises it where it placed the window before the program knew
# the frame (and asked for more room than there is).
if [ "$(mutter --version | sed -n 's/^mutter \([0-9]*\).*/\1/p')" -ge 44 ]; then
  too_small=fitted
else
  too_small=maximised
fi
x11_screens=(
  "wide-1 1280 800 1 at-size down"
  "wide-2 2560 1600 2 at-size down"
  "small-2 1280 800 2 $too_small both"
)
# ASan makes the programs slow to start; this is how long a window may take to show.
timeout_s=60

. "$here/display_checks.sh"

# Debian's own Python, which GObject's bindings are installed for (a python3 found earlier on
# the PATH may lack them): it asks mutter for the screenshots on Wayland.
system_python=/usr/bin/python3

# Mutter's files (settings, monitor configurations) stay in the work folder, and its settings
# are its defaults, from a key file there rather than from the user's.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$work/config"
export GSETTINGS_BACKEND=keyfile
# The desktop a GNOME session names to its programs: on Wayland, Qt 6.8 then draws its window's
# frame with its Adwaita decorations, where they are installed (Debian 13's qt6-wayland), as a
# GNOME user sees Qt programs; Qt 6.4 (Debian 12) has only its own plain ones.
export XDG_CURRENT_DESKTOP=GNOME
unset DISPLAY WAYLAND_DISPLAY

# A session bus of its own: mutter serves its D-Bus interfaces there.
exec {bus_fd}>"$work/bus"
dbus-daemon --session --nofork --nopidfile --print-address="$bus_fd" >"$work/dbus.log" 2>&1 &
pids+=($!)
exec {bus_fd}>&-
wait_for grep -q . "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# PipeWire and its session manager, for mutter's screen casts (the Wayland screenshots).
pipewire >"$work/pipewire.log" 2>&1 &
pids+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/pipewire-0"
wireplumber >"$work/wireplumber.log" 2>&1 &
pids+=($!)

display_config() { # method, arguments...
  gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
    --object-path /org/gnome/Mutter/DisplayConfig --method "org.gnome.Mutter.DisplayConfig.$1" \
    "${@:2}"
}
# The one logical monitor at the given scale, as GNOME's display settings set it (for this
# run of mutter only).
apply_scale() {
  local state serial mode
  state=$(display_config GetCurrentState)
  serial=$(sed -n 's/^(uint32 \([0-9]*\),.*/\1/p' <<<"$state")
  # The monitor's current mode's id: the first mode of its list, the only one a virtual
  # monitor has.
  mode=$(sed -n "s/^[^[]*\[(('$connector'[^[]*\[('\([^']*\)'.*/\1/p" <<<"$state")
  display_config ApplyMonitorsConfig "$serial" 1 \
    "[(0, 0, $1.0, uint32 0, true, [('$connector', '$mode', @a{sv} {})])]" '@a{sv} {}' >/dev/null
}
logical_scale() {
  display_config GetCurrentState | sed -n 's/.*\], \[(0, 0, \([0-9.]*\),.*/\1/p'
}

# What mutter logs of the window, in the stage's pixels: its last rectangle once constrained
# (win_x, win_y, win_w, win_h; mutter 43 writes "X,Y +W,H", mutter 48 "X,Y WxH") and the work area of its monitor (area_x, area_y, area_w,
# area_h).
mutter_geometry() {
  read -r win_x win_y win_w win_h < <(sed -n \
    's/.*GEOMETRY: info->current is \(-\?[0-9]*\),\(-\?[0-9]*\) +\?\([0-9]*\)[,x]\([0-9]*\) after .*/\1 \2 \3 \4/p' \
    "$mutter_log" | tail -n 1)
  read -r area_x area_y area_w area_h < <(sed -n \
    's/.*WORKAREA: Computed work area for workspace 0 monitor 0: \(-\?[0-9]*\),\(-\?[0-9]*\) \([0-9]*\) x \([0-9]*\)$/\1 \2 \3 \4/p' \
    "$mutter_log" | tail -n 1)
  [ -n "${win_w:-}" ] && [ -n "${area_w:-}" ]
}
# The window has been sized: mutter's last configure carries a size. (Wayland's library logs
# an object as "name@id" in Debian 12, "name#id" in Debian 13.)
window_configured() {
  grep -q ' -> xdg_toplevel[@#][0-9]*\.configure([1-9]' "$mutter_log"
}
# The app id the window gave mutter, as mutter's Wayland library logs the requests it receives.
window_app_id() {
  sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\(.*\)")$/\1/p' "$mutter_log" | tail -n 1
}

connector=Meta-0
checked_app_id=
for row in "${wayland_outputs[@]}"; do
  read -r name width height scale opens bars <<<"$row"
  checking="wayland $name"
  mutter_log="$work/mutter-wayland-$name.log"
  export WAYLAND_DISPLAY="wayland-mutter-$name"

  # No Xwayland: the window is Qt's wayland platform's only.
  MUTTER_DEBUG=geometry,workarea WAYLAND_DEBUG=server \
    mutter --wayland --headless --no-x11 --virtual-monitor "${width}x${height}" \
    --wayland-display="$WAYLAND_DISPLAY" >"$mutter_log" 2>&1 &
  mutter_pid=$!
  pids+=("$mutter_pid")
  if ! wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    ! wait_for eval 'display_config GetCurrentState >/dev/null 2>&1'; then
    fail "mutter did not start"
    grep -v '^\[' "$mutter_log" >&2
    break
  fi
  if [ "$scale" != 1 ]; then
    apply_scale "$scale"
    if ! wait_for eval '[ "$(logical_scale)" = "$scale.0" ]'; then
      fail "mutter did not take the scale $scale"
    fi
  fi

  start_program "$work/program-wayland-$name.log" QT_QPA_PLATFORM=wayland
  if await_window window_configured mutter_geometry; then
    if [ -z "$checked_app_id" ]; then
      checked_app_id=$(window_app_id)
      echo "wayland: the window's app id is \"$checked_app_id\""
      check_desktop_entry "$checked_app_id"
    fi
    echo "wayland $name: monitor ${width}x${height} at scale $scale, work area" \
      "${area_w}x${area_h}+${area_x}+${area_y}, window with its frame ${win_w}x${win_h}+${win_x}+${win_y}"
    if ((win_x < area_x || win_y < area_y || win_x + win_w > area_x + area_w ||
      win_y + win_h > area_y + area_h)); then
      fail "the frame ${win_w}x${win_h}+${win_x}+${win_y} leaves the work area"
    fi
    # Maximised, the window takes the whole work area. (Mutter maximises a window too big for
    # the work area by itself as well, its "auto-maximize" setting, on X11 too: there the
    # program's own request cannot be told from mutter's.)
    whole="$area_x $area_y $area_w $area_h"
    box="$win_x $win_y $win_w $win_h"
    if [ "$opens" = maximised ] && [ "$box" != "$whole" ]; then
      fail "not maximised"
    elif [ "$opens" = at-size ] && [ "$box" = "$whole" ]; then
      fail "maximised, where it fits at its size"
    fi
    if ! timeout 60 "$system_python" "$here/display/mutter_screenshot.py" "$connector" \
      "$shots/wayland-$name.png" \
      >"$work/screenshot.log" 2>&1; then
      fail "no screenshot"
      cat "$work/screenshot.log" >&2
    fi
    check_running
  fi
  end_program

  run_window_test "$opens" "$bars" qt "$work/test-wayland-$name.log" QT_QPA_PLATFORM=wayland

  kill "$mutter_pid" 2>/dev/null || true
  wait "$mutter_pid" 2>/dev/null || true
  pids=("${pids[@]:0:${#pids[@]}-2}")
done
unset WAYLAND_DISPLAY

# Mutter announces itself before it has worked out the work area: wait for both.
wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
    xprop -root _NET_WORKAREA | grep -q '='
}
. "$here/x11_checks.sh"

for row in "${x11_screens[@]}"; do
  read -r name width height scale opens bars <<<"$row"
  checking="x11 $name"

  # The X server picks a free display and writes its number to the given descriptor.
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -screen 0 "${width}x${height}x24" -nolisten tcp \
    >"$work/xvfb-$name.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  exec {display_fd}>&-
  wait_for grep -q '^[0-9]' "$work/display"
  export DISPLAY=":$(head -n1 "$work/display")"

  mutter --x11 --replace --sm-disable >"$work/mutter-x11-$name.log" 2>&1 &
  mutter_pid=$!
  pids+=("$mutter_pid")
  if ! wait_for wm_running; then
    fail "mutter did not start"
    cat "$work/mutter-x11-$name.log" >&2
    break
  fi
  read_work_area

  start_program "$work/program-x11-$name.log" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
  if await_window find_window read_frame; then
    client_w=$((frame_w - left - right))
    client_h=$((frame_h - top - bottom))
    echo "x11 $name: screen ${width}x${height} at scale $scale, client ${client_w}x${client_h}," \
      "frame ${frame_w}x${frame_h}+${frame_x}+${frame_y}, extents $left $right $top $bottom"
    check_frame_on_screen
    maximised=no
    if xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
      xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; then
      maximised=yes
    fi
    # Fitted, either is right: maximised, the window must fill the work area.
    expected=$opens
    if [ "$opens" = fitted ] && [ "$maximised" = yes ]; then
      expected=maximised
    fi
    if [ "$expected" = maximised ]; then
      if [ "$maximised" = no ] ||
        [ "$frame_x $frame_y $frame_w $frame_h" != "$area_x $area_y $area_w $area_h" ]; then
        fail "not maximised to the work area"
      fi
    elif [ "$expected" = fitted ]; then
      # As large as the work area holds with the frame, to a pixel of the screen's, and
      # centred there.
      if ((frame_w < area_w - scale || frame_h < area_h - scale)); then
        fail "the frame ${frame_w}x${frame_h} leaves room in the work area ${area_w}x${area_h}"
      fi
      check_frame_centred 1
    else
      # The inside at its size, in the screen's pixels, and centred (check_frame_centred skips a
      # scale of 2, where openbox's screen is filled; this one is not, so it is asked as at 1).
      if [ "$maximised" = yes ]; then
        fail "maximised, where it fits at its size"
      fi
      if [ "${client_w}x${client_h}" != "$((663 * scale))x$((418 * scale))" ]; then
        fail "the inside is ${client_w}x${client_h}, not 663 x 418 at scale $scale"
      fi
      check_frame_centred 1
    fi
    check_icon "$scale"
    import -window root "$shots/x11-$name.png"

    # Closed as a person closes it: a click on the close button at the right of mutter's title
    # bar (as tall as the frame's top), which asks the program to close; it ends with 0.
    xdotool mousemove --sync $((frame_x + frame_w - top / 2)) $((frame_y + top / 2)) click 1
    if ! wait_for eval '! kill -0 "$program_pid" 2>/dev/null'; then
      fail "the close button did not close the program"
    else
      status=0
      wait "$program_pid" || status=$?
      if [ "$status" != 0 ]; then
        fail "the program ended with $status when closed"
        cat "$program_log" >&2
      fi
    fi
  fi
  end_program

  run_window_test "$opens" "$bars" compositor "$work/test-x11-$name.log" \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"

  kill "$mutter_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$mutter_pid" "$xvfb_pid" 2>/dev/null || true
  pids=("${pids[@]:0:${#pids[@]}-3}")
done

report
