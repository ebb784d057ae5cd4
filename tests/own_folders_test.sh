#!/usr/bin/env bash
# tests/own_folders: two commands run in it side by side each get a home and a runtime folder
# of their own (the runtime folder private to the user, mode 700), see nothing of the
# other's, inherit no session bus; the folders are gone once each ends, and each command's
# exit status is the wrapper's.
#
# Usage: own_folders_test.sh OWN_FOLDERS
set -euo pipefail
own_folders=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/failures.sh
. "$(dirname "$0")/failures.sh"

# Each side writes where it is and a mark into each of its folders, waits until the other
# has done the same, then looks for the other's mark in its own folders; it ends with the
# status it is given.
cat >"$work/side.sh" <<'SIDE'
#!/usr/bin/env bash
set -euo pipefail
me=$1 other=$2 work=$3
folders=("$HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
  "$XDG_STATE_HOME")
for folder in "${folders[@]}"; do
  : >"$folder/mark-$me"
done
printf '%s\n' "${folders[@]}" >"$work/folders-$me"
echo "${DBUS_SESSION_BUS_ADDRESS-unset}" >"$work/bus-$me"
stat -c '%a %u' "$XDG_RUNTIME_DIR" >"$work/runtime-$me"
: >"$work/ready-$me"
until [ -e "$work/ready-$other" ]; do sleep 0.05; done
for folder in "${folders[@]}"; do
  if [ -e "$folder/mark-$other" ]; then
    echo "$folder holds the other side's mark" >"$work/seen-$me"
  fi
done
exit "$4"
SIDE
chmod +x "$work/side.sh"

DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus "$own_folders" "$work/side.sh" a b "$work" 0 &
a=$!
"$own_folders" "$work/side.sh" b a "$work" 7 &
b=$!
status_a=0
wait "$a" || status_a=$?
status_b=0
wait "$b" || status_b=$?

[ "$status_a" -eq 0 ] || fail "a command that ends with 0 ended the wrapper with $status_a"
[ "$status_b" -eq 7 ] || fail "a command that ends with 7 ended the wrapper with $status_b"
for side in a b; do
  if [ -e "$work/seen-$side" ]; then
    fail "side $side: $(cat "$work/seen-$side")"
  fi
  [ "$(cat "$work/runtime-$side")" = "700 $(id -u)" ] ||
    fail "side $side: the runtime folder has mode and owner $(cat "$work/runtime-$side")"
  [ "$(cat "$work/bus-$side")" = unset ] ||
    fail "side $side inherited the session bus $(cat "$work/bus-$side")"
  while read -r folder; do
    [[ "$folder" != "$HOME" && "$folder" != "$HOME"/* ]] || fail "side $side: $folder is in the caller's home"
    [ ! -e "$folder" ] || fail "side $side: $folder is left after the command ended"
  done <"$work/folders-$side"
done
if [ "$(sort -u "$work/folders-a" "$work/folders-b" | wc -l)" -ne 12 ]; then
  fail "the two sides share folders: $(paste -sd ' ' "$work/folders-a") / $(paste -sd ' ' "$work/folders-b")"
fi
if ((failures > 0)); then
  exit 1
fi
echo "two commands side by side had folders of their own, removed after them"
