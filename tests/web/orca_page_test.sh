#!/usr/bin/env bash
# What Orca, the screen reader, says as a player goes through the page in Chromium by
# keyboard alone, heard from Orca itself (tests/window/orca/orca_speech.sh).
#
# Usage: orca_page_test.sh SITE LOG_FOLDER
#
# SITE, the page's folder, is served from 127.0.0.1 on a port the system picks. The test
# starts a desktop session of its own (tests/window/desktop_session: Xvfb, a private session
# bus, the accessibility bus and its registry) with a runtime folder and home of its own, in a
# process namespace of its own (tests/window/own_processes: Orca will not start beside another
# Orca), then openbox to give the focus, Orca, and Chromium in a window of its own on the page.
# By keys alone it then checks:
# - Tab goes through every control in the sheet's keyboard order, and Orca says each by its
#   spoken name;
# - Space on "Roll 2 die" has Orca say the dice and their total, from the page's live region;
# - the total can be read again afterwards, with its name, by moving to it in Orca's browse
#   mode;
# - after the enemy is renamed "Orc", its Skill and Stamina fields are said with "Orc".
# Orca's debug file (orca.log), the server's, openbox's and Chromium's output land in
# LOG_FOLDER.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
window_tests=$here/../window

if [ -z "${TOVRANE_ORCA_PAGE_INNER:-}" ]; then
  if [ $# -ne 2 ]; then
    echo "usage: $0 SITE LOG_FOLDER" >&2
    exit 2
  fi
  site=$(cd "$1" && pwd)
  mkdir -p "$2"
  logs=$(cd "$2" && pwd)
  # The session's own runtime folder (where the buses and Chromium keep their sockets) and
  # home, so that nothing is shared with another session or test running beside this one.
  session=$(mktemp -d "${TMPDIR:-/tmp}/orca-page.XXXXXX")
  chmod 700 "$session"
  mkdir -m 700 "$session/runtime" "$session/home"
  status=0
  env TOVRANE_ORCA_PAGE_INNER=1 XDG_RUNTIME_DIR="$session/runtime" HOME="$session/home" \
    XDG_CONFIG_HOME="$session/home/.config" XDG_CACHE_HOME="$session/home/.cache" \
    XDG_DATA_HOME="$session/home/.local/share" XDG_STATE_HOME="$session/home/.local/state" \
    "$window_tests/own_processes" "$window_tests/desktop_session" "$0" "$site" "$logs" ||
    status=$?
  rm -rf "$session"
  exit "$status"
fi

site=$1
logs=$2
orca_log=$logs/orca.log
pids=()
cleanup() {
  end_pids
}
trap cleanup EXIT
. "$window_tests/orca/orca_speech.sh"

# shellcheck source=tests/failures.sh
. "$here/../failures.sh"

# The page, served.
rm -f "$logs/port"
python3 "$here/orca/serve.py" "$site" "$logs/port" 2>"$logs/server.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$logs/port" ] && break
  sleep 0.1
done
if [ ! -s "$logs/port" ]; then
  echo "the page's server did not start" >&2
  cat "$logs/server.log" >&2
  exit 1
fi
url="http://127.0.0.1:$(cat "$logs/port")/index.html"

openbox --sm-disable >"$logs/openbox.log" 2>&1 &
pids+=($!)
start_orca

# Chromium on the page, in a window of its own (app mode: no address bar, the page has the
# focus), with its accessibility on from the start and a new profile.
chromium_args=(
  --app="$url" --user-data-dir="$HOME/chromium" --force-renderer-accessibility
  --disable-gpu --disable-quic --no-first-run --no-default-browser-check
  --disable-background-networking --disable-component-update --disable-sync
  --password-store=basic --window-position=0,0 --window-size=800,780 --lang=en-US
)
# As root, without its sandbox (which needs a user of its own); --test-type keeps the
# warning bar about it out of the Tab order.
[ "$(id -u)" -ne 0 ] || chromium_args+=(--no-sandbox --test-type)
chromium "${chromium_args[@]}" >"$logs/chromium.log" 2>&1 &
pids+=($!)
browser=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tovrane' | head -n1 || true)
if [ -z "$browser" ]; then
  echo "no Chromium window on the page" >&2
  tail -n 20 "$logs/chromium.log" >&2
  exit 1
fi
xdotool windowactivate --sync "$browser" 2>/dev/null || xdotool windowfocus --sync "$browser"
# Orca tells when the page has loaded; the keys start from there, at the page's start. When
# the document's busy state comes and goes within a few milliseconds, Orca drops the second
# change as a repeat and says only "Loading"; its own log still records the document's load
# being complete, which it has then dealt with.
loaded() {
  grep -q -e "SPEECH OUTPUT: 'Finished loading" \
    -e "FINISHED PRIORITY-[0-9]* OBJECT EVENT DOCUMENT:LOAD-COMPLETE" "$orca_log"
}
for _ in $(seq 120); do
  loaded && break
  sleep 0.5
done
echo "the page opened: $(said_since 0)"
if ! loaded; then
  echo "Orca never said the page had loaded" >&2
  exit 1
fi

# Presses the key, then goes on listening until Orca has said an utterance that holds the
# pattern (grep -E) or has been quiet for a while; `said` is all it said after the key.
press_and_hear() {
  local from _
  from=$(spoken)
  xdotool key "$1"
  for _ in $(seq 20); do
    said=$(said_since "$from")
    grep -Eq "$2" <<<"$said" && break
  done
  echo "$1: $said"
}

# The controls in the sheet's keyboard order, each by the name Orca must say for it and
# the kind of control it is to Orca.
tab_order=(
  "Initial Skill|entry" "Initial Stamina|entry" "Initial Luck|entry"
  "Roll Skill|button" "Roll Stamina|button" "Roll Luck|button"
  "Current Skill|entry" "Current Stamina|entry" "Current Luck|entry"
  "Test Your Luck !|button"
  "Initial additional attribute|entry" "Current additional attribute|entry"
  "Name of the additional attribute|entry"
  "First die|entry" "Second die|entry" "Roll 1 die|button" "Roll 2 die|button"
  "Enemy Skill|entry" "Attack strength modifier|entry" "Enemy name|entry"
  "Side enemy name|entry" "Side enemy Skill|entry" "Attack !|button" "Defend !|button"
  "Enemy Stamina|entry" "Use Luck|button"
  "Name of counter 1|entry" "Name of counter 2|entry" "Name of counter 3|entry"
  "Gp|entry" "Provisions|entry" "Time|entry"
  "Backpack|entry" "Hints and notes|entry"
  "Notify on Rolling a Double in combat|check box"
  "Damage the enemy makes|entry" "Damage you make|entry" "Stamina a provision adds|entry"
  "Eat a provision|button"
  "Restore Skill|button" "Restore Stamina|button" "Restore Luck|button"
  "Restore additional attribute|button"
)

# A button, as Orca 48 and 43 (Debian 13 and 12) say it.
button='(push )?button'

# A pattern (grep -E) for the text as it stands.
literal() {
  sed -E 's/[][\.*^$(){}+?|/]/\\&/g' <<<"$1"
}

# Once round the page by Tab, from its start: each control in turn, said by its name. Once
# it has said the page finished loading, Orca reads from the page's start, and the first Tab
# goes to the first control; when it has not, the focus is still where the page put it, on
# that control, which Orca said as the page opened.
first=0
if ! grep -q "SPEECH OUTPUT: 'Finished loading" "$orca_log"; then
  opened=$(said_since 0)
  if ! grep -Eq "(^|\| )$(literal "${tab_order[0]%|*}") ${tab_order[0]#*|}" <<<"$opened"; then
    fail "the page opened with \"$opened\", not on \"${tab_order[0]/|/ }\""
  fi
  first=1
fi
for ((i = first; i < ${#tab_order[@]}; i++)); do
  name=${tab_order[i]%|*}
  kind=${tab_order[i]#*|}
  press key Tab
  echo "Tab $((i + 1)): $said"
  if ! grep -Eq "(^|\| )$(literal "$name") ${kind/button/$button}" <<<"$said"; then
    fail "Tab stop $((i + 1)) is said \"$said\", not \"$name $kind\""
  fi
done

# "Test Your Luck !" with current Luck at 0 is unlucky whatever the dice; the point is
# spent first. The live region says both, and the result can be read again with its name.
unlucky='Current Luck -1, You are unlucky !'
if move_to Tab "Test Your Luck ! $button"; then
  press_and_hear space "$(literal "$unlucky")"
  grep -Eq "(^|\| )$(literal "$unlucky")(\$| \|)" <<<"$said" ||
    fail "after \"Test Your Luck !\" Orca said \"$said\", not \"$unlucky\""
  # Down in Orca's browse mode reads on from the button, line by line.
  if move_to Down 'Luck test result'; then
    grep -Eq "(^|\| )You are unlucky !(\$| \|)" <<<"$said" ||
      fail "the luck test's result is read again as \"$said\", without its words"
  fi
fi

# "Roll 2 die": the live region says both dice and their total.
if move_to Tab "Roll 2 die $button"; then
  dice='First die ([1-6]), Second die ([1-6]), Dice total = ([0-9]+)'
  press_and_hear space "$dice"
  if [[ "$said" =~ (^|\| )$dice($| \|) ]]; then
    first=${BASH_REMATCH[2]} second=${BASH_REMATCH[3]} total=${BASH_REMATCH[4]}
    ((first + second == total)) || fail "the dice $first and $second are said to make $total"
    # Up in browse mode reads back through the dice panel to the total.
    if move_to Up 'Dice total'; then
      grep -Eq "(^|\| )= $total(\$| \|)" <<<"$said" ||
        fail "the dice total is read again as \"$said\", not with \"= $total\""
    fi
  else
    fail "after \"Roll 2 die\" Orca said \"$said\", not the dice and their total"
  fi
fi

# The enemy renamed "Orc": its fields are then said with the new name, each way.
if move_to Tab 'Enemy name entry'; then
  press key ctrl+a
  press type --delay 60 Orc
  echo "typed: $said"
  renamed_enemy_heard " entry" "shift+Tab Skill" "Tab Stamina"
fi

# A spin's arrows take no focus, but a screen reader reaches them: in Orca's browse mode,
# B goes to the next button, the field's up arrow and then its down arrow, and Space presses
# it; Up then reads the field's new number.
if move_to Tab 'Initial Skill entry'; then
  press key Insert+a
  echo "Insert+a: $said"
  if [[ "$said" != *"Browse mode"* ]]; then
    fail "Orca+A from the field said \"$said\", not \"Browse mode\""
  else
    for step in "1 up 1" "2 down 0"; do
      read -r buttons arrow number <<<"$step"
      for _ in $(seq "$buttons"); do
        press key b
        echo "b: $said"
      done
      press key space
      echo "space: $said"
      if move_to Up 'Initial Skill entry'; then
        grep -Eq "(^|\| )Initial Skill entry $number\.?(\$| \|)" <<<"$said" ||
          fail "after the $arrow arrow, Orca reads the field as \"$said\", not holding $number"
      fi
    done
  fi
fi

if ((failures > 0)); then
  echo "$failures check(s) failed; Orca's log: $orca_log" >&2
  exit 1
fi
echo "Orca read the page by its controls' names, its announcements and its status texts"
