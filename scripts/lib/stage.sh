# Sourced by the scripts CI runs: `log_stage WORDS` writes a time-stamped line naming the stage
# that begins, so that each stage's time can be read off the log.
log_stage() {
  echo "[$(date -u +%H:%M:%S)] == $*" >&2
}
