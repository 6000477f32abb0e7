#!/usr/bin/env bash
# Starts the real program on scratch folders, as a user would start it, and closes it with Alt+F4
# typed into its main window (no window manager runs under Xvfb: the frame's own accelerator
# closes it). The program must end on its own with status 0, leaving every starter table of the
# library whole in the data folder.
# Usage (under xvfb-run): start_and_close.sh <kettlewise binary> <shipped resources folder>
set -euo pipefail
binary=$1
resources=$2
source "$(dirname "$0")/smoke_common.sh"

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

start_program
main=$(main_window_past_the_notice)
close_and_expect_a_clean_exit "$main"
check_library
echo "PASS: the program closed with Alt+F4, status 0, library intact"
