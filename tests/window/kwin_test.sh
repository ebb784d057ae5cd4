#!/usr/bin/env bash
# The window under KDE Plasma's compositor, KWin, on its own (no Plasma shell, no session
# around it), both ways Plasma runs it: kwin_wayland on its virtual backend (no display
# needed), and kwin_x11 as the window manager of an Xvfb screen. Each is started afresh for
# each output in `outputs`, on a private D-Bus bus, and draws its own frames, in Breeze.
#
# KWin is asked where it put the window through a script of its own, loaded over D-Bus
# (KWin's scripting API): the whole frame must lie in the room KWin gives windows (below any
# panel), the window must open at its size where it fits, and maximised (Wayland) or cut to
# that room and scrolling (X11) where it does not. On Wayland the app id KWin holds must name
# the installed desktop entry; on X11 the frame the program reads must be the one KWin drew,
# centred, and the window must carry the program's icon. A screenshot of each output is saved
# in the shots folder, as wayland-NAME.png and x11-NAME.png (on Wayland where KWin offers
# screenshots: KWin 6 does only when it composites with OpenGL, which on its virtual backend
# needs a GPU).
#
# Then the window is used. On X11, with the X server's own pointer and keyboard (xdotool),
# read back through the clipboard: a held spin arrow repeats and stops at the release, Tab
# walks to "Roll 2 die" and Space rolls both dice, and a click on the close button of KWin's
# frame ends the program with 0. On Wayland, where nothing outside the compositor can type,
# KWin asks the window to close (as its close button does) and the program must end with 0;
# then the window test program runs on the same output (desktop_window_test.cpp: the window's size
# or maximised state, its scroll bars, Tab and Space, a held arrow, and closing).
#
# Usage: kwin_test.sh PROGRAM WINDOW_TEST SHOTS_FOLDER INSTALLED_PREFIX ICON_FOLDER
# (ICON_FOLDER: the icon's bitmaps as the build drew them, tovrane-<size>.png)
set -euo pipefail

program=$1
window_test=$2
shots=$3
installed=$4
icons=$5
# Each output: its name, its size in logical pixels, its scale, whether the window fits there
# at its own size with KWin's frame ("fits" or "too-big"), and which scroll bars show inside
# it on Wayland. On X11 the scale is Qt's (QT_SCALE_FACTOR) on a screen that many times as
# large.
outputs=(
  "wide-1 1280 800 1 fits down"
  "wide-2 1280 800 2 fits down"
  # too short by a few pixels for the window with KWin's 37 px caption
  "short-1 800 450 1 too-big down"
  "small-2 640 400 2 too-big both"
)
modes=(wayland x11)
# The window's inside, in logical pixels.
wanted_w=663
wanted_h=418
# ASan makes the programs slow to start; this is how long a window may take to show.
timeout_s=60

. "$(dirname "$0")/display_checks.sh"

# KWin reads and writes its settings and caches under these: the machine's own stay as they
# are. It finds a window's desktop entry, and the icon its frame shows, among the data
# folders, as on a desktop where the package is installed.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
kwin_data_dirs="$installed/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

# A bus of the test's own, that starts nothing by itself: KWin asks it for helpers of a whole
# session (global shortcuts, kded) and goes without them.
cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$work/bus.conf" --nofork >"$work/bus.log" 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
wait_for test -S "$work/bus"

# kwin_wayland carries file capabilities, which a container refuses to run a program with;
# a copy carries none.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"

kwin() { # METHOD ARGUMENT...: a call to KWin's scripting over the bus
  gdbus call --session --dest org.kde.KWin --object-path /Scripting \
    --method "org.kde.kwin.Scripting.$1" "${@:2}"
}
kwin_ready() { kwin isScriptLoaded probe >/dev/null 2>&1; }

# Runs a script in KWin that finds the program's window and prints, on KWin's log, one line:
# its frame, its inside (on X11, the frame again), the room KWin gives windows on its output
# (x y width height each) and its desktop file name; then does $1 to the window, if given.
# KWin 5 lists windows with clientList(), KWin 6 with windowList().
probes=0
kwin_probe() {
  probes=$((probes + 1))
  local mark="tovrane-probe-$probes"
  cat >"$work/$mark.js" <<EOF
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
const box = r => [r.x, r.y, r.width, r.height].map(Math.round).join(" ");
const w = windows.find(w => String(w.resourceName) === "tovrane");
if (w) {
  print("$mark " + box(w.frameGeometry) + " " + box(w.bufferGeometry) + " " +
        box(workspace.clientArea(KWin.PlacementArea, w)) + " " + (w.desktopFileName || "-"));
  ${1:-}
} else {
  print("$mark none");
}
EOF
  local id
  id=$(kwin loadScript "$work/$mark.js" "$mark" | tr -dc '0-9')
  # KWin 6 puts the script at /Scripting/Script<id>, KWin 5 at /<id>.
  gdbus call --session --dest org.kde.KWin --object-path "/Scripting/Script$id" \
    --method org.kde.kwin.Script.run >/dev/null 2>&1 ||
    gdbus call --session --dest org.kde.KWin --object-path "/$id" \
      --method org.kde.kwin.Script.run >/dev/null
  local told=
  for _ in $(seq 40); do
    told=$(sed -n "s/.*$mark //p" "$kwin_log")
    [ -n "$told" ] && break
    sleep 0.05
  done
  kwin unloadScript "$mark" >/dev/null
  [ -n "$told" ] && [ "$told" != none ] || return 1
  read -r kx ky kw kh bx by bw bh area_x area_y area_w area_h app_id <<<"$told"
}

# The whole frame as KWin placed it lies in the room it gives windows.
check_on_screen() {
  if ((kx < area_x || ky < area_y || kx + kw > area_x + area_w || ky + kh > area_y + area_h)); then
    fail "frame ${kw}x${kh}+${kx}+${ky} leaves the room ${area_w}x${area_h}+${area_x}+${area_y}"
  fi
}

# On Wayland KWin holds the window's inside; sizes are logical.
check_wayland_size() {
  local maximised=no
  [ "$kx $ky $kw $kh" = "$area_x $area_y $area_w $area_h" ] && maximised=yes
  if [ "$fits" = fits ]; then
    [ "${bw}x${bh}" = "${wanted_w}x${wanted_h}" ] || fail "the inside is ${bw}x${bh}, not ${wanted_w}x${wanted_h}"
    [ $maximised = no ] || fail "maximised, where it fits at its size"
  else
    [ $maximised = yes ] || fail "not maximised, where it does not fit at its size"
  fi
}

# On X11 the program places itself with the frame it reads from _NET_FRAME_EXTENTS
# (read_frame); sizes are the screen's pixels.
check_x11_size() {
  if [ "$frame_x $frame_y $frame_w $frame_h" != "$kx $ky $kw $kh" ]; then
    fail "the frame read from the window (${frame_w}x${frame_h}+${frame_x}+${frame_y}) is not KWin's (${kw}x${kh}+${kx}+${ky})"
  fi
  local inside_w=$((frame_w - left - right)) inside_h=$((frame_h - top - bottom))
  local want_w=$((wanted_w * scale)) want_h=$((wanted_h * scale))
  if [ "$fits" = fits ]; then
    [ "${inside_w}x${inside_h}" = "${want_w}x${want_h}" ] || fail "the inside is ${inside_w}x${inside_h}, not ${want_w}x${want_h}"
  else
    # Too big: cut to the room each way it does not fit (within a pixel of Qt's units each
    # side), and at its size each way it does.
    local cut=yes
    if ((want_w <= area_w - left - right)); then
      ((inside_w == want_w)) || cut=no
    else
      ((inside_w < want_w && frame_w >= area_w - 2 * scale)) || cut=no
    fi
    if ((want_h <= area_h - top - bottom)); then
      ((inside_h == want_h)) || cut=no
    else
      ((inside_h < want_h && frame_h >= area_h - 2 * scale)) || cut=no
    fi
    [ "$cut" = yes ] ||
      fail "the frame ${frame_w}x${frame_h} (inside ${inside_w}x${inside_h}) is not cut to the room ${area_w}x${area_h}"
  fi
}

# The program's mapped window, once KWin has framed it.
x11_window_framed() {
  find_window && [ "$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')" != "0, 0, 0, 0" ]
}

# X11 input: the text of the focused field, as the program copies it (Ctrl+A, Ctrl+C) and the
# X server hands it over. The clipboard first holds something else, to see the copy come: xclip
# takes the clipboard in a process of its own, so it is read back until it does.
focused_text() {
  printf '(nothing copied)' | xclip -selection clipboard >/dev/null 2>&1
  for _ in $(seq 40); do
    [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = '(nothing copied)' ] && break
    sleep 0.05
  done
  xdotool key ctrl+a ctrl+c
  local text
  for _ in $(seq 40); do
    text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$text" != '(nothing copied)' ] && break
    sleep 0.05
  done
  printf '%s' "$text"
}

# A place in the window's inside, given in the window's own units (its design), on the screen:
# "x y"; with a size, the box "WxH+X+Y".
at() {
  if [ $# = 2 ]; then
    echo $((frame_x + left + $1 * scale)) $((frame_y + top + $2 * scale))
  else
    echo "$(($3 * scale))x$(($4 * scale))+$((frame_x + left + $1 * scale))+$((frame_y + top + $2 * scale))"
  fi
}

# Whether the field in the box $1 has shown 4 different pictures (0, 1, 2, 3 at least) since
# the first, looking at most 200 times.
field_shows_4() {
  local seen=() picture
  for _ in $(seq 200); do
    picture=$(import -window root -crop "$1" +repage png:- | md5sum)
    [[ " ${seen[*]} " == *" ${picture%% *} "* ]] || seen+=("${picture%% *}")
    ((${#seen[@]} >= 4)) && return 0
  done
  return 1
}

check_x11_input() {
  # EditStamina's spin's upper arrow (195, 112, 15 x 12) is held until the field (162, 112,
  # 33 x 24) has shown three numbers past its 0 (one step at the press, the rest repeating),
  # and released: the number then stays. The field is watched on the screen, with the keyboard
  # in EditSkill (no caret blinking in it); the clipboard could not tell, as each step writes
  # the field anew between a Ctrl+A and a Ctrl+C. The limit, 40, is six seconds of repeating
  # away: a number held there would say nothing of the release.
  xdotool mousemove --sync $(at 178 94) click 1
  xdotool mousemove --sync $(at 202 117) mousedown 1
  local stepped=yes
  field_shows_4 "$(at 162 112 33 24)" || stepped=no
  xdotool mouseup 1
  xdotool mousemove --sync $(at 178 124) click 1
  local released later
  released=$(focused_text)
  # Three repeat periods of the style (150 ms each).
  sleep 0.5
  later=$(focused_text)
  echo "$checking: held, EditStamina reached $released, and $later after the release"
  if [ $stepped = no ]; then
    fail "a held arrow left EditStamina at \"$released\", not stepping past 2"
  elif [ "$released" = 40 ]; then
    fail "EditStamina reached its limit before the release was seen"
  elif [ "$released" != "$later" ]; then
    fail "EditStamina stepped from $released to $later after the release"
  fi

  # From EditStamina (second in the keyboard order), 15 Tabs reach "Roll 2 die" (BtnDie2,
  # seventeenth); Space rolls both dice, which Shift+Tab walks back to: EditDie2, then
  # EditDie1. "Roll 1 die", a Tab short, would leave EditDie2 at 0.
  xdotool key --delay 20 $(printf 'Tab %.0s' $(seq 15)) space shift+Tab shift+Tab
  local second first
  second=$(focused_text)
  xdotool key shift+Tab
  first=$(focused_text)
  echo "$checking: Tab to Roll 2 die and Space gave the dice \"$first\" and \"$second\""
  [[ "$first" =~ ^[1-6]$ && "$second" =~ ^[1-6]$ ]] ||
    fail "Tab to Roll 2 die and Space gave the dice \"$first\" and \"$second\""
}

# KWin's close button sits at the right end of its caption, as wide as the caption is tall.
close_by_frame() {
  xdotool mousemove --sync $((frame_x + frame_w - top / 2)) $((frame_y + top / 2)) click 1
}

# The program ends by itself, with 0.
check_closed() {
  local status=0
  for _ in $(seq $((timeout_s * 20))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    fail "the window was asked to close and the program is still running"
  else
    wait "$program_pid" || status=$?
    [ "$status" = 0 ] || fail "the program ended with $status once closed"
  fi
}

# How KWin composites: "gl2" (OpenGL), "qpainter" or "none".
compositing_type() {
  gdbus call --session --dest org.kde.KWin --object-path /Compositor \
    --method org.freedesktop.DBus.Properties.Get org.kde.kwin.Compositing compositingType 2>&1
}

# A screenshot of a Wayland output, from KWin's screenshot interface: its raw pixels, written
# to a file KWin is handed, described in the answer.
wayland_screenshot() {
  local raw="$work/shot.raw" answer
  answer=$(gdbus call --session --dest org.kde.KWin --object-path /org/kde/KWin/ScreenShot2 \
    --method org.kde.KWin.ScreenShot2.CaptureActiveScreen "{'native-resolution': <true>}" 3 \
    3>"$raw") || return 1
  local format width height stride
  format=$(sed -n "s/.*'format': <uint32 \([0-9]*\)>.*/\1/p" <<<"$answer")
  width=$(sed -n "s/.*'width': <uint32 \([0-9]*\)>.*/\1/p" <<<"$answer")
  height=$(sed -n "s/.*'height': <uint32 \([0-9]*\)>.*/\1/p" <<<"$answer")
  stride=$(sed -n "s/.*'stride': <uint32 \([0-9]*\)>.*/\1/p" <<<"$answer")
  # Qt's image formats: 4-6 hold 32-bit ARGB words (B, G, R, A bytes here), 16-18 R, G, B, A.
  local order
  case $format in
  4 | 5 | 6) order=bgra ;;
  16 | 17 | 18) order=rgba ;;
  *) return 1 ;;
  esac
  # KWin writes the pixels after it answers.
  wait_for eval '[ "$(stat -c %s "$raw")" -ge $((stride * height)) ]' || return 1
  convert -size "$((stride / 4))x$height" -depth 8 "$order:$raw" -crop "${width}x$height+0+0" \
    -alpha off "$1"
}

# KWin 6 makes a virtual output --scale times as large in pixels but keeps it at a scale of 1
# unless its output settings say otherwise: they say so, as Plasma's display settings write
# them (KWin 5 reads no such file, and takes --scale as the output's scale).
kwin_output_settings() {
  mkdir -p "$XDG_CONFIG_HOME"
  cat >"$XDG_CONFIG_HOME/kwinoutputconfig.json" <<EOF
[
  {"name": "outputs", "data": [
    {"connectorName": "Virtual-0", "scale": $scale,
     "mode": {"width": $((width * scale)), "height": $((height * scale)), "refreshRate": 60000}}
  ]},
  {"name": "setups", "data": [
    {"lidClosed": false, "outputs": [
      {"enabled": true, "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}
    ]}
  ]}
]
EOF
}

run_wayland() {
  export WAYLAND_DISPLAY=wayland-tovrane-test
  kwin_output_settings
  # KWin's screenshots are for the programs a desktop entry lets take them; the test's own
  # client has none.
  XDG_DATA_DIRS="$kwin_data_dirs" KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
    QT_LOGGING_RULES='js.debug=true' QT_FORCE_STDERR_LOGGING=1 \
    "$work/kwin_wayland" --virtual --width "$width" --height "$height" --scale "$scale" \
    --socket "$WAYLAND_DISPLAY" --no-lockscreen --no-global-shortcuts >"$kwin_log" 2>&1 &
  kwin_pid=$!
  pids+=("$kwin_pid")
  if ! wait_for kwin_ready || ! wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"; then
    fail "KWin did not start"
    cat "$kwin_log" >&2
    return
  fi

  start_program "$work/program-$checking.log" QT_QPA_PLATFORM=wayland
  await_window kwin_probe || return
  echo "$checking: output ${width}x${height} at scale $scale, room ${area_w}x${area_h}+${area_x}+${area_y}," \
    "frame ${kw}x${kh}+${kx}+${ky}, inside ${bw}x${bh}+${bx}+${by}, app id \"$app_id\""
  check_on_screen
  check_wayland_size
  [ "$row" = "${outputs[0]}" ] && check_desktop_entry "$app_id"
  if ! wayland_screenshot "$shots/wayland-$name.png"; then
    # KWin 6 offers screenshots only where it composites with OpenGL, and on its virtual
    # backend with no GPU it draws with QPainter: said, and the checks above stand.
    if [[ "$(compositing_type)" == *qpainter* ]]; then
      echo "$checking: no screenshot: KWin composites with QPainter here, and offers none then"
    else
      fail "no screenshot"
    fi
  fi

  kwin_probe 'w.closeWindow();' || fail "no window to close"
  check_closed
  unset 'pids[-1]'

  # Qt draws no frame of its own where KWin draws one. KWin takes a primary selection, and
  # Qt's wayland platform (6.4) keeps the text the window test's typing selects (Ctrl+A)
  # until the process ends without freeing it, whether or not the selection is let go of
  # first: the window test runs without the leak check here (weston_test runs it with one),
  # while the program above was checked for leaks as KWin closed it.
  run_window_test "$( [ "$fits" = fits ] && echo at-size || echo maximised)" "$bars" compositor \
    "$work/test-$checking.log" QT_QPA_PLATFORM=wayland \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  unset WAYLAND_DISPLAY
}

run_x11() {
  # The X server picks a free display and writes its number to the given descriptor.
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -screen 0 "$((width * scale))x$((height * scale))x24" -nolisten tcp \
    >"$work/xvfb-$checking.log" 2>&1 &
  pids+=($!)
  exec {display_fd}>&-
  wait_for grep -q '^[0-9]' "$work/display"
  export DISPLAY=":$(head -n1 "$work/display")"
  : >"$work/display"

  XDG_DATA_DIRS="$kwin_data_dirs" QT_LOGGING_RULES='js.debug=true' QT_FORCE_STDERR_LOGGING=1 \
    kwin_x11 >"$kwin_log" 2>&1 &
  kwin_pid=$!
  pids+=("$kwin_pid")
  if ! wait_for kwin_ready; then
    fail "KWin did not start"
    cat "$kwin_log" >&2
    return
  fi

  start_program "$work/program-$checking.log" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
  await_window x11_window_framed kwin_probe || return
  read_frame
  echo "$checking: screen $((width * scale))x$((height * scale)) at Qt's scale $scale," \
    "room ${area_w}x${area_h}+${area_x}+${area_y}, frame ${frame_w}x${frame_h}+${frame_x}+${frame_y}," \
    "extents $left $right $top $bottom"
  check_on_screen
  check_x11_size
  check_frame_centred "$scale"
  check_icon "$scale"
  import -window root "$shots/x11-$name.png"

  check_x11_input
  close_by_frame
  check_closed
  unset 'pids[-1]'
  unset DISPLAY
}

. "$(dirname "$0")/x11_checks.sh"

for mode in "${modes[@]}"; do
  for row in "${outputs[@]}"; do
    read -r name width height scale fits bars <<<"$row"
    checking="$mode $name"
    kwin_log="$work/kwin-$mode-$name.log"
    # What is left running of this output (KWin, the X server) ends with it.
    kept=${#pids[@]}
    "run_$mode"
    for ((i = ${#pids[@]} - 1; i >= kept; i--)); do
      kill "${pids[i]}" 2>/dev/null || true
      wait "${pids[i]}" 2>/dev/null || true
    done
    pids=("${pids[@]:0:kept}")
  done
done

report
