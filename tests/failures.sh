# shellcheck shell=bash
# The count of a scripted test's failed checks, sourced by the test: fail says what failed
# and counts it, and the test ends non-zero at its end if any did.

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
