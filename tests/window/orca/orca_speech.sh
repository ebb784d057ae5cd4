# Orca, the screen reader, speaking through a speech server that makes no sound
# (silent_speech.py, beside this file): what it says is read back from the "SPEECH OUTPUT"
# lines of its debug file. Shared by the test that listens to Orca (tests/window/orca_test.sh)
# and scripts/orca-transcript. Sourced inside a desktop session (tests/window/desktop_session)
# with a window manager running, after setting `orca_log`, where Orca's debug file goes, and
# `pids`, the processes to end when the script ends; Orca's own output and settings go beside its log.

orca_dir=$(dirname "${BASH_SOURCE[0]}")

# Starts Orca with its own settings and waits until it has its speech server.
start_orca() {
  local prefs=$orca_log.prefs
  rm -rf "$orca_log" "$prefs"
  mkdir -p "$prefs"
  cp "$orca_dir/user-settings.conf" "$prefs/"
  # Orca will not start beside another process named "orca" of the same user: a test run
  # beside another (the other Debian's) keeps to processes of its own (tests/window/own_processes).
  PYTHONPATH="$orca_dir${PYTHONPATH:+:$PYTHONPATH}" \
    orca --user-prefs "$prefs" --debug-file "$orca_log" >"$orca_log.out" 2>&1 &
  pids+=($!)
  local _
  for _ in $(seq 200); do
    grep -q 'Using speech server factory' "$orca_log" 2>/dev/null && break
    sleep 0.1
  done
  if ! grep -q 'Using speech server factory: silent_speech' "$orca_log" 2>/dev/null; then
    echo "Orca did not start with the silent speech server" >&2
    tail -n 20 "$orca_log.out" >&2
    return 1
  fi
  # Orca goes on setting itself up after it has its speech server.
  sleep 2
}

# How many utterances Orca has spoken so far.
spoken() {
  grep -c 'SPEECH OUTPUT' "$orca_log" || true
}

# Waits until Orca has been quiet for a moment, then writes what it said after the first
# `from` utterances, one line, the utterances parted by " | ".
said_since() {
  local from=$1 count last=-1 _
  for _ in $(seq 40); do
    sleep 0.25
    count=$(spoken)
    [ "$count" = "$last" ] && break
    last=$count
  done
  grep 'SPEECH OUTPUT' "$orca_log" | tail -n +"$((from + 1))" |
    sed -E -e "s/^.*SPEECH OUTPUT: '//" -e "s/'( voice=[a-z]+)? ?\{.*$//" -e 's/ +$//' |
    paste -sd '|' | sed 's/|/ | /g'
}

# Presses keys (xdotool's arguments) and sets `said` to what Orca said after them.
press() {
  local from
  from=$(spoken)
  xdotool "$@"
  said=$(said_since "$from")
}

# Presses the key (xdotool's name for it) until Orca says an utterance that starts with the
# pattern (grep -E), at most once round the sheet; `said` is then what it said there, the
# utterances parted by " | " (the key's name, the control, its text, its selection). The
# caller's `fail` is told when Orca never does.
move_to() {
  local _
  for _ in $(seq 50); do
    press key "$1"
    echo "$1: $said"
    grep -Eq "(^|\| )($2)" <<<"$said" && return 0
  done
  fail "Pressing $1 round the sheet, Orca never said /$2/"
  return 1
}

# After the enemy has been named "Orc": goes to each of its fields by the steps given ("KEY
# FIELD", e.g. "Tab Stamina"), and each must be said with "Orc", never with "Enemy". KIND is
# what Orca says after a field's name, where it says it (" entry" in the browser).
renamed_enemy_heard() {
  local kind=$1 step key field
  shift
  for step in "$@"; do
    read -r key field <<<"$step"
    if move_to "$key" "(Orc|Enemy) $field$kind"; then
      if ! grep -Eq "(^|\| )Orc $field$kind" <<<"$said" || [[ "$said" == *"Enemy $field"* ]]; then
        fail "after naming the enemy \"Orc\", its $field field is said \"$said\""
      fi
    fi
  done
}

# Ends the processes in `pids`, the last started first. Orca acts on a signal only when its
# event loop next wakes (an accessibility event), which may be never once the program it
# reads has gone: what has not ended a few seconds after being asked is killed.
end_pids() {
  local i _
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || continue
    for _ in $(seq 50); do
      kill -0 "${pids[i]}" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
