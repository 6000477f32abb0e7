#!/usr/bin/env bash
# Fuzzes one fuzz program for 20 s on its own corpus folder and prints the run's last lines,
# or the whole end of the report when it found a fault (then it exits non-zero).
set -uo pipefail
target=$1
name=$(basename "$target")
corpus="fuzz/corpus/${name#fuzz_}"
mkdir -p "$corpus"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$target" -max_total_time=20 -rss_limit_mb=2048 -timeout=10 "$corpus" >"$log" 2>&1
status=$?
if [ "$status" -eq 0 ]; then
  echo "fuzzed $name for 20 s: $(tail -n 1 "$log")"
else
  echo "fuzzing $name FAILED (exit $status):"
  tail -n 60 "$log"
fi
exit "$status"
