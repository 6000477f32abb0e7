#!/usr/bin/env bash
# Starts the real program on a first start's library as a user would, opens the sample pale ale
# from the recipe list, shows each page of its recipe window and closes the program with Alt+F4.
# The terminal must stay clean: not one toolkit warning or critical line and no debug line on
# standard error, where each marks a control sized below what the toolkit needs or a question
# the program asked of a window before it showed.
# The clicks are placed by the layout of the first start's main window (its default size and
# place on the default Xvfb screen); each page is seen to show before the next is clicked.
# Usage (under xvfb-run): recipe_pages_quiet.sh <kettlewise binary>
set -euo pipefail
binary=$1
source "$(dirname "$0")/smoke_common.sh"

# Inside the main window: the first row of the recipe list, and the row of page buttons across
# the top of a recipe window, each button named with the point its label sits on.
readonly recipe_row=(312 271)
readonly page_row_y=213
readonly page_buttons=(Starter:446 Water:516 Mash:580 "Brew Steps:660" "Brew Day:754" Notes:838 Volumes:911 Design:373)
# A point of a page button's face above its label: the colour of the shown page's button there.
readonly face_y=203

# The four bytes of the screen's pixel at x, y, from a dump of the whole screen (xwd's header
# gives the header size, the colour count, the bits per pixel and the bytes per line).
pixel_at() {
  local dump=$home/screen.xwd
  xwd -root -silent >"$dump"
  local -a header
  read -r -a header < <(od -An -tu4 --endian=big -N 100 -w100 "$dump")
  local size=${header[0]} bits=${header[11]} line=${header[12]} colours=${header[19]}
  od -An -tx1 -j $((size + colours * 12 + $2 * line + $1 * bits / 8)) -N 4 "$dump" | tr -d ' '
}

# Clicks the point of the main window and moves the pointer off the window, so that no tooltip
# covers what is checked next.
click_at() {
  xdotool mousemove "$((origin_x + $1))" "$((origin_y + $2))" click "${3:-1}"
  xdotool mousemove 0 0
}

# Waits for the button face at x to take the shown page's colour.
wait_for_page() {
  local waited
  for ((waited = 0; waited < limit * 10; waited++)); do
    [ "$(pixel_at "$((origin_x + $2))" "$((origin_y + face_y))")" = "$shown_face" ] && return 0
    sleep 0.1
  done
  fail "the $1 page did not show"
}

start_program
main=$(main_window_past_the_notice)
eval "$(xdotool getwindowgeometry --shell "$main")"
origin_x=$X
origin_y=$Y

# A double click on the row opens the recipe window on its Design page.
design_x=${page_buttons[-1]#*:}
unopened_face=$(pixel_at "$((origin_x + design_x))" "$((origin_y + face_y))")
xdotool mousemove "$((origin_x + recipe_row[0]))" "$((origin_y + recipe_row[1]))" click --repeat 2 --delay 80 1
xdotool mousemove 0 0
shown_face=
for ((waited = 0; waited < limit * 10; waited++)); do
  face=$(pixel_at "$((origin_x + design_x))" "$((origin_y + face_y))")
  [ "$face" != "$unopened_face" ] && { shown_face=$face; break; }
  sleep 0.1
done
[ -n "$shown_face" ] || fail "the recipe window did not open on the sample pale ale"
# Settled: the shown page's colour, not a frame of the window being drawn.
sleep 1
shown_face=$(pixel_at "$((origin_x + design_x))" "$((origin_y + face_y))")

for button in "${page_buttons[@]}"; do
  name=${button%%:*}
  x=${button#*:}
  click_at "$x" "$page_row_y"
  wait_for_page "$name" "$x"
done
sleep 1  # whatever a shown page does at its first idle time is on the terminal too

close_and_expect_a_clean_exit "$main"
noise=$(grep -E 'Gtk-WARNING|Gtk-CRITICAL|Gdk-WARNING|Gdk-CRITICAL|GLib-CRITICAL|GLib-GObject-CRITICAL|Debug:' \
  "$home/output.txt" || true)
[ -z "$noise" ] || fail "the program wrote toolkit warnings or debug lines"
echo "PASS: a recipe's every page shown, the terminal clean, status 0"
