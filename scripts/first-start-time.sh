#!/usr/bin/env bash
# Times the program's first start as a new user meets it: each run starts the built program in a
# fresh home (no data folder yet, so the starter library comes from the shipped resources) and
# measures from the process's start to its main window mapped. Prints every run, then the median
# and the range. The program is ended by its id once its window is there; the home goes with it.
# Usage (under Xvfb): xvfb-run -a scripts/first-start-time.sh <kettlewise binary> [runs] [core]
#   runs: how many starts (9 unless given); core: the processor the program is pinned to (5).
set -euo pipefail
binary=$(realpath "$1")
runs=${2:-9}
core=${3:-5}
limit=60  # seconds to wait for a window

home=
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "$home" ] && rm -rf "$home"
  home= pid=
}
trap cleanup EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Polls for the visible main window; searched again and again rather than with one waiting search,
# as in the smoke test: a window made and destroyed during a search ends it with an X error.
wait_for_main_window() {
  local deadline=$(($(now_ms) + limit * 1000))
  while (($(now_ms) < deadline)); do
    xdotool search --onlyvisible --name '^Kettlewise 3$' >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.005
  done
  return 1
}

times=()
for ((run = 1; run <= runs; run++)); do
  home=$(mktemp -d)
  mkdir -p "$home/appdata" "$home/Documents" "$home/tmp"
  started=$(now_ms)
  HOME=$home KW_APPDATA_DIR=$home/appdata KW_DOCUMENTS_DIR=$home/Documents KW_TEMP_DIR=$home/tmp \
    taskset -c "$core" "$binary" >"$home/output.txt" 2>&1 &
  pid=$!
  if ! wait_for_main_window; then
    echo "run $run: no main window within ${limit} s"
    sed 's/^/  program: /' "$home/output.txt"
    exit 1
  fi
  elapsed=$(($(now_ms) - started))
  times+=("$elapsed")
  echo "run $run: main window after $elapsed ms (load average $(cut -d' ' -f1 /proc/loadavg))"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  cleanup
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | sed -n "$(((runs + 1) / 2))p")
echo "median of $runs first starts: $median ms (range $(echo "$sorted" | head -n1)-$(echo "$sorted" | tail -n1) ms)"
