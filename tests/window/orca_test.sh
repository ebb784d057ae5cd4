#!/usr/bin/env bash
# What Orca, the screen reader, says as a player moves through the window by keyboard, heard
# from Orca itself (tests/window/orca/orca_speech.sh). Runs inside a desktop session
# (tests/window/desktop_session), with openbox to give the window the focus.
#
# Usage: orca_test.sh PROGRAM LOG_FOLDER
#
# The case: the enemy's fields are said with the enemy's name. A player Tabs round once (Orca
# reads each field and its caption), then names the enemy "Orc" and Tabs on: the Skill and
# Stamina fields must now be said with "Orc", once, and never with the name they had before.
set -euo pipefail

program=$1
logs=$2
mkdir -p "$logs"
orca_log=$logs/orca.log
pids=()
cleanup() {
  end_pids
}
trap cleanup EXIT
. "$(dirname "$0")/orca/orca_speech.sh"

# shellcheck source=tests/failures.sh
. "$(dirname "$0")/../failures.sh"

openbox --sm-disable >"$logs/openbox.log" 2>&1 &
pids+=($!)
start_orca

"$program" >"$logs/program.log" 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --name '^Tovrane$' | head -n1)
if [ -z "$window" ]; then
  echo "no window" >&2
  cat "$logs/program.log" >&2
  exit 1
fi
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
said_since 0 >/dev/null

# Once round: Orca reads the enemy's fields with the name they start with.
move_to Tab 'Enemy Skill'
move_to Tab 'Enemy Stamina'
# Back to the enemy's name field (between the two in the keyboard order), renamed.
move_to shift+Tab 'Enemy name'
press key ctrl+a
press type --delay 60 Orc
echo "typed: $said"
# On to the renamed fields, each way.
renamed_enemy_heard "" "Tab Stamina" "shift+Tab Skill"

if ((failures > 0)); then
  echo "$failures check(s) failed; Orca's log: $orca_log" >&2
  exit 1
fi
echo "Orca said the renamed enemy's fields by their new name"
