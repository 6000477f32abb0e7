#!/usr/bin/env bash
# Starts the real program on scratch folders, as a user would start it, and closes it with Alt+F4
# typed into its main window (no window manager runs under Xvfb: the frame's own accelerator
# closes it). The program must end on its own with status 0, leaving every starter table of the
# library whole in the data folder.
# Usage (under xvfb-run): start_and_close.sh <kettlewise binary> <shipped resources folder>
set -euo pipefail
binary=$1
resources=$2
limit=120  # seconds for each wait: an instrumented build on a busy machine is slow

home=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home KW_APPDATA_DIR=$home/appdata KW_DOCUMENTS_DIR=$home/Documents KW_TEMP_DIR=$home/tmp
mkdir -p "$KW_APPDATA_DIR" "$KW_DOCUMENTS_DIR" "$KW_TEMP_DIR"

fail() {
  echo "FAIL: $*"
  [ -f "$home/output.txt" ] && sed 's/^/  program: /' "$home/output.txt"
  exit 1
}

# The visible window whose title is exactly the name, waited for up to the limit. Searched again
# and again rather than with one waiting search: a window the program makes and destroys while a
# search walks the window tree ends that search with an X error.
find_window() {
  local waited found
  for ((waited = 0; waited < limit * 10; waited++)); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# Alt+F4 into the window, the keyboard focus given to it first.
close_window() {
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers alt+F4
}

# Polls for the program's end; its exit status, or fails at the limit.
wait_for_exit() {
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    ((waited < limit * 20)) || fail "the program did not end within ${limit} s of Alt+F4"
    sleep 0.05
    waited=$((waited + 1))
  done
  local status=0
  wait "$pid" || status=$?
  pid=
  return "$status"
}

# Every starter table of the shipped resources is in the data folder, whole: its table element
# (the file's first) is closed, which a table file cut short is not.
check_library() {
  local file
  for file in "$resources"/*.kwmx; do
    local name saved root
    name=$(basename "$file")
    saved=$KW_APPDATA_DIR/$name
    [ -s "$saved" ] || fail "the library lacks $name"
    root=$(head -c 200 "$saved" | sed -n '1s/^<\([A-Za-z_]*\)>.*/\1/p')
    [ -n "$root" ] && grep -q "</$root>" "$saved" || fail "$name is not a whole table file"
  done
}

start_and_close() {
  "$binary" >"$home/output.txt" 2>&1 &
  pid=$!
  local main
  main=$(find_window "Kettlewise 3") || true
  [ -n "$main" ] || fail "no main window within ${limit} s"
  # The first start greets the user once; Escape closes the notice.
  local notice
  notice=$(find_window "Kettlewise") || true
  [ -n "$notice" ] || fail "no welcome notice on the first start"
  xdotool windowfocus --sync "$notice"
  xdotool key --clearmodifiers Escape
  close_window "$main"
  local status=0
  wait_for_exit || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

start_and_close
check_library
echo "PASS: the program closed with Alt+F4, status 0, library intact"
