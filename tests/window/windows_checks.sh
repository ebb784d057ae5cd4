# What the tests of the Windows program under Wine share, sourced by them: the count of
# failed checks, and the program's end after Alt+F4.

# shellcheck source=tests/failures.sh
. "$(dirname "${BASH_SOURCE[0]}")/../failures.sh"

# Waits up to 20 s for the program started as $program_pid, sent Alt+F4, to end, and checks
# that it ended with 0; program_pid is cleared once it has ended.
expect_closed() {
  local status=
  for _ in $(seq 200); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      status=0
      wait "$program_pid" || status=$?
      break
    fi
    sleep 0.1
  done
  if [ -z "$status" ]; then
    fail "the program still runs 20 s after Alt+F4"
    return
  fi
  program_pid=
  if [ "$status" -ne 0 ]; then
    fail "the program ended with $status"
  else
    echo "closed with Alt+F4, exit status 0"
  fi
}
