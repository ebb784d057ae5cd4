#!/usr/bin/env bash
# The AppStream metadata as software centres read it: `appstreamcli validate --strict` finds
# no error, warning, info or pedantic note. AppStream 1.0 asks for a <developer> block, which
# AppStream before 1.0 (Debian 12's 0.16) does not know yet: there, and only there, the one
# note it makes of that block, "unknown-tag developer", is let through.
#
#   tests/metainfo_check.sh APPSTREAMCLI METAINFO
set -uo pipefail
appstreamcli=$1
metainfo=$2

version=$("$appstreamcli" --version | sed -n 's/^AppStream version: *//p')
report=$("$appstreamcli" validate --no-net --strict --no-color "$metainfo" 2>&1)
status=$?
notes=$(grep -E '^[EWIP]: ' <<<"$report")
if [ "${version%%.*}" = 0 ]; then
  notes=$(grep -vE '^I: [^ ]+:[0-9]+: unknown-tag developer$' <<<"$notes")
fi
if [ -n "$notes" ] || { [ "$status" -ne 0 ] && [ -z "$(grep -E '^[EWIP]: ' <<<"$report")" ]; }; then
  echo "AppStream $version finds in $metainfo:"
  echo "$report"
  exit 1
fi
echo "AppStream $version: $metainfo is valid"
