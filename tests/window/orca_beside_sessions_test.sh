#!/usr/bin/env bash
# Desktop sessions side by side in one home never meet: Orca's test (orca_test.sh, in a
# desktop session of its own) passes while other desktop sessions of the same user, in the
# same home and with no runtime folder set (as a CI machine's user has none), are started and
# ended again and again beside it. Each of those must find its accessibility bus in a runtime
# folder of its own, and answering there.
#
# Usage: orca_beside_sessions_test.sh PROGRAM LOG_FOLDER
set -euo pipefail

program=$1
logs=$2
here=$(dirname "$0")
# How many sessions run beside Orca's at once, each started anew as soon as it ends.
beside=4

mkdir -p "$logs"
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
unset XDG_RUNTIME_DIR

# What a session beside Orca's checks inside itself: its accessibility bus is in its own
# runtime folder and answers. It stays a moment, so that sessions overlap.
cat >"$work/beside.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d ' ')
socket=${address#unix:path=}
socket=${socket%%,*}
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [[ "$socket" != "$XDG_RUNTIME_DIR"/* ]]; then
  echo "the accessibility bus is at $address, outside this session's runtime folder" \
    "(${XDG_RUNTIME_DIR:-none})" >&2
  exit 1
fi
dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetId >/dev/null
sleep 1
EOF
chmod +x "$work/beside.sh"

# Each runner starts sessions until told to stop, and counts those that passed and failed.
runner() { # number
  local passed=0 failed=0
  until [ -e "$work/stop" ]; do
    if "$here/desktop_session" "$work/beside.sh" >>"$work/beside-$1.log" 2>&1; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
    fi
  done
  echo "$passed $failed" >"$work/count-$1"
}
for ((i = 1; i <= beside; i++)); do
  runner "$i" &
  pids+=($!)
done

status=0
"$here/own_processes" "$here/desktop_session" "$here/orca_test.sh" "$program" "$logs" ||
  status=$?
: >"$work/stop"
for pid in "${pids[@]}"; do
  wait "$pid" || true
done
pids=()

passed=0
failed=0
for ((i = 1; i <= beside; i++)); do
  read -r p f <"$work/count-$i"
  passed=$((passed + p))
  failed=$((failed + f))
done
echo "sessions beside Orca's: $passed passed, $failed failed"
if ((failed > 0)); then
  echo "FAIL: $failed session(s) beside Orca's did not have an accessibility bus of their own:" >&2
  cat "$work"/beside-*.log | grep -v "^dbus-daemon" | sed "s/,guid=[0-9a-f]*//" | sort | uniq -c |
    sort -rn | head -n 20 >&2
  status=1
fi
if ((passed == 0)); then
  echo "FAIL: no session beside Orca's ran" >&2
  status=1
fi
if ((status != 0)); then
  echo "FAIL: Orca's test beside other desktop sessions in the same home" >&2
fi
exit "$status"
