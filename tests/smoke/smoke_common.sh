# What the smoke tests share: scratch folders for a user's first start, failing with the
# program's output, finding its windows, typing into them and waiting for its end. Sourced by
# each smoke script after it sets $binary.
limit=120  # seconds for each wait: an instrumented build on a busy machine is slow

home=$(mktemp -d)
pid=
window_manager=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "$window_manager" ] && kill "$window_manager" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home KW_APPDATA_DIR=$home/appdata KW_DOCUMENTS_DIR=$home/Documents KW_TEMP_DIR=$home/tmp
mkdir -p "$KW_APPDATA_DIR" "$KW_DOCUMENTS_DIR" "$KW_TEMP_DIR"

# To standard error, so that a failure inside a command substitution is seen too.
fail() {
  {
    echo "FAIL: $*"
    [ -f "$home/output.txt" ] && sed 's/^/  program: /' "$home/output.txt"
  } >&2
  exit 1
}

# A window manager on the display, as on a user's desktop: the toolkit shows a frame for the
# first time differently under one (it waits for the sizes of the manager's decorations).
start_window_manager() {
  openbox >/dev/null 2>&1 &
  window_manager=$!
  local waited
  for ((waited = 0; waited < limit * 10; waited++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "the window manager did not start"
}

# Starts the program with its standard output and error in $home/output.txt.
start_program() {
  "$binary" >"$home/output.txt" 2>&1 &
  pid=$!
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

# The main window once the first start's welcome notice is closed (Escape closes it).
main_window_past_the_notice() {
  local main notice
  main=$(find_window "Kettlewise 3") || true
  [ -n "$main" ] || fail "no main window within ${limit} s"
  notice=$(find_window "Kettlewise") || true
  [ -n "$notice" ] || fail "no welcome notice on the first start"
  xdotool windowfocus --sync "$notice"
  xdotool key --clearmodifiers Escape
  local waited
  for ((waited = 0; waited < limit * 10; waited++)); do
    xdotool search --onlyvisible --name "^Kettlewise\$" >/dev/null 2>&1 || { echo "$main"; return 0; }
    sleep 0.1
  done
  fail "the welcome notice did not close on Escape"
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

# Closes the main window with Alt+F4 and fails unless the program then ends with status 0.
close_and_expect_a_clean_exit() {
  close_window "$1"
  local status=0
  wait_for_exit || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
