#!/usr/bin/env bash
# Starts the real program on a first start's library as a user would, sees the ribbon show the
# recipe list's commands once the welcome notice is closed, opens the sample pale ale from the
# recipe list, shows each page of its recipe window and closes the program with Alt+F4.
# The terminal must stay clean: not one toolkit warning or critical line and no debug line on
# standard error, where each marks a control sized below what the toolkit needs or a question
# the program asked of a window before it showed.
# It runs under a window manager, as on a desktop. The clicks are placed by the layout of the
# first start's main window (its default size, inside the window's own area); each page is seen
# to show before the next is clicked.
# Usage (under xvfb-run): recipe_pages_quiet.sh <kettlewise binary>
set -euo pipefail
binary=$1
source "$(dirname "$0")/smoke_common.sh"

# Inside the main window: the first row of the recipe list, and the page buttons across the top
# of a recipe window (the first line of its title bar; Save As, Cancel and Finish wrap onto a
# second), each button named with its place on the line.
readonly recipe_row=(312 271)
readonly page_row_y=213
readonly design_x=429 starter_x=502
readonly page_buttons=(Starter:502 Water:572 Mash:636 "Brew Steps:716" "Brew Day:810" Notes:894 Volumes:967
  Design:429)
# A point of a page button's face above its label, where the shown page's button has a colour of
# its own.
readonly face_y=203
# On the ribbon's Home tab, a point of the red ring of the recipe list's Delete command (blue,
# green and red bytes of the dump): the print button the tab starts with has nothing there.
readonly delete_icon=(229 110)
readonly delete_red=2828d2

# The four bytes of the screen's pixel at x, y, from a dump of the whole screen (xwd's header
# gives the header size, the colour count, the bits per pixel and the bytes per line).
pixel_at() {
  local dump=$home/screen.xwd tries
  # xwd walks the screen's windows and fails when one goes while it looks (a closing notice, a
  # tooltip): it takes the screen again.
  for ((tries = 0; tries < 20; tries++)); do
    xwd -root -silent >"$dump" 2>/dev/null && break
    sleep 0.1
  done
  local -a header
  read -r -a header < <(od -An -tu4 --endian=big -N 100 -w100 "$dump")
  local size=${header[0]} bits=${header[11]} line=${header[12]} colours=${header[19]}
  od -An -tx1 -j $((size + colours * 12 + $2 * line + $1 * bits / 8)) -N 4 "$dump" | tr -d ' '
}

# The face of the page button at x of the row.
face() { pixel_at "$((origin_x + $1))" "$((origin_y + face_y))"; }

# Clicks the point of the main window (the pointer rests there first, as a hand's would: a
# double click that arrives with the pointer is taken for one), then moves the pointer off it,
# so that no tooltip covers what is checked next.
click_at() {
  xdotool mousemove "$((origin_x + $1))" "$((origin_y + $2))" sleep 0.2 click --repeat "${3:-1}" --delay 80 1
  xdotool mousemove 0 0
}

# Waits until the clicked button at x has the shown page's face and the one shown before it,
# at the previous x, the face of a page not shown: the page changed, not merely the screen.
wait_for_page() {
  local waited
  for ((waited = 0; waited < limit * 5; waited++)); do
    [ "$(face "$2")" = "$shown" ] && [ "$(face "$3")" = "$not_shown" ] && return 0
    sleep 0.1
  done
  fail "the $1 page did not show"
}

start_window_manager
start_program
main=$(main_window_past_the_notice)
# The window's own area on the screen (xdotool counts a reparenting manager's frame twice).
origin_x=$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left X: *//p')
origin_y=$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left Y: *//p')

# The notice closed, the ribbon shows the active view's commands with no click into the window.
for ((waited = 0; waited < limit * 5; waited++)); do
  colour=$(pixel_at "$((origin_x + delete_icon[0]))" "$((origin_y + delete_icon[1]))")
  [ "${colour:0:6}" = "$delete_red" ] && break
  sleep 0.1
done
[ "${colour:0:6}" = "$delete_red" ] || fail "the Home tab did not show the recipe list's commands after the notice"

# A double click on the row opens the recipe window on its Design page: Design's face and
# Starter's, the same colour over the list, then differ.
click_at "${recipe_row[@]}" 2
for ((waited = 0; waited < limit * 5; waited++)); do
  [ "$(face "$design_x")" != "$(face "$starter_x")" ] && break
  sleep 0.1
done
sleep 1  # settled: the faces of the drawn window, not of a frame being drawn
shown=$(face "$design_x")
not_shown=$(face "$starter_x")
[ "$shown" != "$not_shown" ] || fail "the recipe window did not open on the sample pale ale"

previous_x=$design_x
for button in "${page_buttons[@]}"; do
  name=${button%%:*}
  x=${button#*:}
  click_at "$x" "$page_row_y"
  wait_for_page "$name" "$x" "$previous_x"
  previous_x=$x
done
sleep 1  # whatever a shown page does at its first idle time is on the terminal too

close_and_expect_a_clean_exit "$main"
noise=$(grep -E 'Gtk-WARNING|Gtk-CRITICAL|Gdk-WARNING|Gdk-CRITICAL|GLib-CRITICAL|GLib-GObject-CRITICAL|Debug:' \
  "$home/output.txt" || true)
[ -z "$noise" ] || fail "the program wrote toolkit warnings or debug lines"
echo "PASS: a recipe's every page shown, the terminal clean, status 0"
