# What the tests that look at the window on a real display server from outside share
# (openbox_test.sh, weston_test.sh, mutter_test.sh, kwin_test.sh): a work folder, the processes they start, ended newest
# first and the folder removed when the script ends, a count of failed checks, and polling.
# Sourced after setting `timeout_s`, how long a wait may take; `checking` names the case at
# hand in a failure's message.

mkdir -p "$shots"
work=$(mktemp -d)
pids=()
cleanup() {
  # Newest first: the program before the servers it runs on.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
checking=
fail() {
  echo "FAIL [$checking]: $*" >&2
  failures=$((failures + 1))
}

# Polls a command until it succeeds, for at most timeout_s seconds.
wait_for() {
  local tries=$((timeout_s * 20))
  until "$@"; do
    tries=$((tries - 1))
    if ((tries <= 0)); then
      echo "timed out waiting for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

# Starts the program, with the given VARIABLE=VALUE settings, its output in the given log; its
# process is program_pid.
start_program() { # log, then settings
  program_log=$1
  env "${@:2}" "$program" >"$program_log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}

# Waits until the first command says the program's window is there, lets it settle for a
# second (a compositor sizes a maximised window after it asks; a correction of the place comes
# right after the first paint), then runs the second (the first again, where there is none).
# Where either fails: "no window", with the program's output.
await_window() { # command, then command
  if ! wait_for "$1" || ! sleep 1 || ! "${2:-$1}"; then
    fail "no window"
    cat "$program_log" >&2
    return 1
  fi
}

# The program must still be running.
check_running() {
  if ! kill -0 "$program_pid" 2>/dev/null; then
    fail "the program ended by itself"
    cat "$program_log" >&2
  fi
}

# Ends the program, where it still runs.
end_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

# Runs the window test program (desktop_window_test.cpp) on the display at hand, told what the
# player meets there: the window (at-size, maximised or smaller), the scroll bars (down or
# both) and who draws the frame (qt or compositor); then the log, then VARIABLE=VALUE settings.
run_window_test() { # window, bars, frame, log, then settings
  if ! env DESKTOP_WINDOW="$1" DESKTOP_BARS="$2" DESKTOP_FRAME="$3" "${@:5}" \
    timeout 120 "$window_test" >"$4" 2>&1; then
    fail "the window test failed"
    cat "$4" >&2
  fi
}

# The summary, and the script's status.
report() {
  if ((failures > 0)); then
    echo "$failures check(s) failed; screenshots in $shots" >&2
    exit 1
  fi
  echo "all checks passed; screenshots in $shots"
}

# A desktop finds a running window's desktop entry, and with it the icon its launcher and task
# bar show, by the id the window gives (on Wayland its app id): that must name the one entry
# the package installs under $installed, and the entry's icon must be installed too.
check_desktop_entry() { # the id the window gives
  local entries=("$installed"/share/applications/*.desktop)
  if [ ${#entries[@]} -ne 1 ] || [ ! -f "${entries[0]}" ]; then
    fail "the package installs ${#entries[@]} desktop entries, not one: ${entries[*]}"
    return
  fi
  local entry
  entry=$(basename "${entries[0]}" .desktop)
  if [ "$1" != "$entry" ]; then
    fail "the window gives the id \"$1\"; the package installs the desktop entry \"$entry.desktop\""
  fi
  local icon
  icon=$(sed -n 's/^Icon=//p' "${entries[0]}")
  if ! compgen -G "$installed/share/icons/hicolor/*/apps/$icon.*" >/dev/null; then
    fail "the desktop entry's icon \"$icon\" is not installed"
  fi
}
