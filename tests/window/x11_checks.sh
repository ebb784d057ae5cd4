# What the tests that look at the window on an X11 desktop share (openbox_test.sh, and the
# tests under other window managers): the work area the window manager gives windows, the
# program's window, its frame as the window manager placed it, and the checks on those.
# Sourced after display_checks.sh, with DISPLAY set and the window manager running; the
# checks read $window and the frame read by read_frame, and get the scale factor.

# The work area the window manager gives windows: area_x, area_y, area_w, area_h.
read_work_area() {
  read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
  echo "work area ${area_w}x${area_h}+${area_x}+${area_y}"
}

# The program's mapped top-level window (Qt's hidden leader window has no class).
find_window() {
  window=$(xdotool search --onlyvisible --classname '^tovrane$' 2>/dev/null | head -n1)
  [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='
}

# The frame's place and size on the root window: frame_x, frame_y, frame_w, frame_h, and the
# extents left, right, top and bottom.
read_frame() {
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  local info
  info=$(xwininfo -id "$window")
  local x y w h
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  frame_x=$((x - left))
  frame_y=$((y - top))
  frame_w=$((w + left + right))
  frame_h=$((h + top + bottom))
}

check_frame_on_screen() {
  if ((frame_x < area_x || frame_y < area_y || frame_x + frame_w > area_x + area_w ||
    frame_y + frame_h > area_y + area_h)); then
    fail "frame ${frame_w}x${frame_h}+${frame_x}+${frame_y} leaves the work area"
  fi
}

check_frame_centred() {
  # A window cut to the work area fills it, and the frame's centre says nothing more.
  ((frame_w >= area_w - 2 && frame_h >= area_h - 2)) && return 0
  # In half pixels, to keep to whole numbers.
  local dx=$((2 * frame_x + frame_w - 2 * area_x - area_w))
  local dy=$((2 * frame_y + frame_h - 2 * area_y - area_h))
  if ((dx < -4 || dx > 4 || dy < -4 || dy > 4)); then
    fail "frame centre off the work area's centre by (${dx}, ${dy}) half pixels"
  fi
}

# The window manager takes the window's icon from _NET_WM_ICON: it holds the program's own
# bitmaps. The program sets it right after its first paint; once is enough to look.
icon_property() {
  xprop -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON
}
check_icon() {
  [ "$1" = 1 ] || return 0
  if ! wait_for eval 'icon_property | grep = >/dev/null' ||
    ! icon_property | python3 "$(dirname "${BASH_SOURCE[0]}")/display/net_wm_icon_check.py" "$icons"; then
    fail "_NET_WM_ICON does not hold the program's icon"
  fi
}
