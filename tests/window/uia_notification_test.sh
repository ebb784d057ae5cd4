#!/usr/bin/env bash
# Runs uia_notification_test, where a UI Automation client of its own listens to the window
# while every button is pressed, and reads Wine's log of it:
#
#   uia_notification_test.sh RUNNER... TEST.exe
#
# Where the client can subscribe to notification events (Windows), the test itself compares
# what the client heard with what the window announced. Wine's UI Automation has neither
# side of notification events: IUIAutomation5::AddNotificationEventHandler answers E_NOTIMPL,
# and UiaRaiseNotificationEvent is a stub that only logs what it is given. There the test is
# skipped after the presses, and this script checks, in Wine's log, that Qt's bridge raised
# one notification per press with the very words the window announced, in order.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
WINEDEBUG=fixme+uiautomation "$@" 2>"$work/wine.log" | tr -d '\r' >"$work/test.log" || status=$?
cat "$work/test.log"
[ "$status" -eq 0 ] || {
  grep -v ':fixme:' "$work/wine.log" >&2 || true
  exit "$status"
}
if ! grep -q '^\[  SKIPPED \]' "$work/test.log"; then
  exit 0 # heard by the client itself
fi

sed -n 's/^announced: //p' "$work/test.log" >"$work/announced"
# Wine writes the words as a C string: L"Initial Skill 9, Current Skill 9".
sed -n 's/.*:fixme:uiautomation:UiaRaiseNotificationEvent ([^,]*, [0-9]*, [0-9]*, L"\(.*\)", L"[^"]*"): stub$/\1/p' \
  "$work/wine.log" >"$work/raised"
echo "Notifications raised through UI Automation (Wine's log):"
sed 's/^/  /' "$work/raised"
if [ ! -s "$work/announced" ]; then
  echo "FAIL: the test announced nothing" >&2
  exit 1
fi
if ! diff -u "$work/announced" "$work/raised" >"$work/diff"; then
  echo "FAIL: the notifications raised differ from the words announced:" >&2
  cat "$work/diff" >&2
  exit 1
fi
echo "$(wc -l <"$work/raised") presses, each raised as a notification with the words announced"
