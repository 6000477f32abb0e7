#!/usr/bin/env bash
# Starts the real program twice on scratch folders, as a user would start it, and closes it each
# time with Alt+F4 typed into its main window (no window manager runs under Xvfb: the frame's
# own accelerator closes it). Each start must end on its own with status 0, and the library the
# first start made must be there for the second, every starter table reading the same.
# Usage (under xvfb-run): start_and_close.sh <kettlewise binary> <shipped resources folder>
set -euo pipefail
binary=$1
resources=$2
limit=60  # seconds for each wait; an instrumented start takes a few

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

# The visible window whose title is exactly the name, waited for up to the limit.
find_window() {
  timeout "$limit" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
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

# The starter tables of the data folder, each reduced to what a load reads back: a save writes
# the handle of its run's log list anew, which is never read.
library_digest() {
  local file
  for file in "$resources"/*.kwmx; do
    local name
    name=$(basename "$file")
    [ -f "$KW_APPDATA_DIR/$name" ] || fail "the library lacks $name"
    printf '%s ' "$name"
    sed 's#<TxTable>[0-9]*</TxTable>##' "$KW_APPDATA_DIR/$name" | md5sum
  done
}

run_once() {
  "$binary" >"$home/output.txt" 2>&1 &
  pid=$!
  local main
  main=$(find_window "Kettlewise 3") || true
  [ -n "$main" ] || fail "no main window within ${limit} s"
  # The first start greets the user once; Escape closes the notice.
  if [ "$1" = first ]; then
    local notice
    notice=$(find_window "Kettlewise") || true
    [ -n "$notice" ] || fail "no welcome notice on the first start"
    xdotool windowfocus --sync "$notice"
    xdotool key --clearmodifiers Escape
  fi
  close_window "$main"
  local status=0
  wait_for_exit || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

run_once first
before=$(library_digest)
run_once again
after=$(library_digest)
[ "$before" = "$after" ] || fail "the library changed between the starts:
$before
--
$after"
echo "PASS: two starts closed with Alt+F4, status 0, library intact"
