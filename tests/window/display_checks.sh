# What the tests that look at the window on a real display server from outside share
# (openbox_test.sh, weston_test.sh): a work folder, the processes they start, ended newest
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
