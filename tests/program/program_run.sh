# Shared by the whole-program test scripts (sourced, not run): starting the
# game, waiting on it with a deadline, waiting for its window to come to rest,
# and failing with a reason.

x_window="$(dirname "${BASH_SOURCE[0]}")/x_window.py"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits until the command succeeds, polling every 50 ms; false after the
# given number of seconds.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Waits for the background process to end within the given seconds and sets
# `exit_status` and `exit_ms` (milliseconds from the call). Kills it and fails
# when it does not end.
wait_exit() {
  local pid=$1 seconds=$2
  local start end
  start=$(date +%s%N)
  if ! wait_until "$seconds" process_gone "$pid"; then
    kill -KILL "$pid" 2>/dev/null || true
    fail "the program (pid $pid) did not end within $seconds s"
  fi
  end=$(date +%s%N)
  exit_ms=$(((end - start) / 1000000))
  exit_status=0
  wait "$pid" || exit_status=$?
}

process_gone() {
  # A finished child stays a zombie until it is waited for.
  local state
  state=$(awk '/^State:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

# The program's current folder (it moves into the data it found).
program_folder() { readlink "/proc/$1/cwd" 2>/dev/null; }

# Starts a virtual X server on a free display and exports DISPLAY; the
# server's pid goes to `xvfb_pid`. Its screen is 1280x1024, or the size
# given. Skips the test (status 77) when Xvfb is not installed.
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
  local fifo="$scratch/xvfb-display"
  : >"$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$fifo" 2>"$scratch/xvfb.err" &
  xvfb_pid=$!
  has_display() { [ -s "$fifo" ]; }
  wait_until 20 has_display || fail "Xvfb did not start: $(cat "$scratch/xvfb.err")"
  export DISPLAY=":$(tr -d '[:space:]' <"$fifo")"
}

stop_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}

# Whether the window's picture is at rest: two grabs a moment apart agree
# (of the rectangle X Y W H given after the file, or of all of it). The
# picture is left in the file given. For wait_until.
at_rest() {
  local window=$1 file=$2
  shift 2
  python3 "$x_window" grab "$window" "$file.next" "$@"
  if [ -f "$file" ] && cmp -s "$file" "$file.next"; then
    rm -f "$file.next"
    return 0
  fi
  mv "$file.next" "$file"
  sleep 0.2
  return 1
}

# Waits until the window's picture has come to rest (whatever moved on it has
# ended), up to 20 s; its picture goes to the file given. A rectangle X Y W H
# after the file: that part of the picture (a window with a blinking caret is
# at rest once its other parts are).
wait_at_rest() {
  rm -f "$2"
  wait_until 20 at_rest "$@"
}

# Whether the window's picture is the one in the file given. For wait_until.
shows_picture() {
  python3 "$x_window" grab "$1" "$2.now"
  cmp -s "$2" "$2.now"
}

# The frames presented at a new size (under NONOGRAM_STARTUP_TRACE the game
# says each in its stderr, the file given): `presented_mark FILE` before a
# change of size; then `presented_at FILE WxH`, for wait_until, answers once
# a frame of that size has been presented since. A picture grabbed before
# then may still be the old size's.
presented_mark() { presented_since=$(grep -c "frame presented at" "$1" || true); }
presented_at() {
  awk -v n="$presented_since" -v size="$2" \
    '/frame presented at/ { if (++c > n && $NF == size) found = 1 } END { exit !found }' "$1"
}

# Lays another window over the game's and takes it away, so that the game
# draws its whole frame again, and waits until the window shows the picture
# in the file given again; fails, saying where they differ, when it does not.
whole_frame_is() {
  local window=$1 file=$2 what=$3
  python3 "$x_window" cover "$window"
  wait_until 10 shows_picture "$window" "$file" ||
    fail "$what: the window differs from the whole frame drawn again: $(python3 "$x_window" same "$file" "$file.now")"
}

# Starts a window manager (openbox) on the X server running and waits until
# it has framed the window given. It ends with the server.
start_window_manager() {
  openbox --sm-disable >"$scratch/openbox.log" 2>&1 </dev/null &
  python3 "$x_window" wm 20 "$1" || fail "the window manager did not take the window: $(cat "$scratch/openbox.log")"
}

# Points of the shipped screens at the window's first size (x y RRGGBB: the
# colour there, near enough): the title's background, dimmed behind the name
# dialog (or the options), the dialog's OK button once a name is typed, the
# first pack's picture, the level list's page markers (the first page's, the
# second's), a level's hint button, a cell of the first level's second row
# once filled (beside its centre, which the pointer covers); and the name
# dialog's question (x y width height), at rest once the dialog is (its caret
# blinks below it). Then buttons and places to click (x y): the title's Play
# and Options, the name dialog's OK, the options' Fullscreen box and OK, the
# first pack, the first level, that cell's centre.
# shellcheck disable=SC2034 # each script uses the points it needs
{
  title="100 400 eee8dc"
  dialog="100 400 848686"
  named="340 450 edb761"
  packs="310 218 c9933e"
  levels="500 684 edae49"
  levels_2="524 684 edae49"
  level="960 148 edae49"
  filled="345 352 806f50"
  dialog_question="370 276 284 36"
  play_button="512 480"
  options_button="512 548"
  name_ok="402 462"
  fullscreen_box="731 366"
  options_ok="402 567"
  first_pack="336 270"
  first_level="251 324"
  cell="357 365"
}

# The points and the clicks are the game's: a point of its picture is found
# in the game's window ($window) through the letterbox, whatever the
# window's size. `on_window x y` prints the window's pixel; `look seconds
# point` looks for up to the seconds given (0: once) until the window shows
# the point, answers whether it did and prints the colour last seen; `shows`
# answers alone, `colour point` prints alone; `click x y` (or `click "x y"`)
# clicks there.
on_window() { python3 "$x_window" point "$window" "$1" "$2"; }
look() {
  local x y rgb
  read -r x y rgb <<<"$2"
  read -r x y < <(on_window "$x" "$y")
  python3 "$x_window" wait "$window" "$1" "$x" "$y" "$rgb" 2>/dev/null
}
shows() { look "$1" "$2" >/dev/null; }
colour() { look 0 "$1" || true; }
click() {
  local x y
  read -r x y <<<"$*"  # "x y" or x y
  read -r x y < <(on_window "$x" "$y")
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Does the action and waits for the screen to show `to`. The game swallows
# clicks while a window slides or fades: without the change the action is
# done again, but only while the screen still shows `from`, so an action the
# game took is never done twice. Fails after 30 s.
act_until() {
  local what=$1 from=$2 to=$3
  shift 3
  local deadline=$((SECONDS + 30))
  "$@"
  until shows 2 "$to"; do
    ((SECONDS < deadline)) || fail "$what did not show: $(colour "$to") at ${to% *}, not ${to##* }"
    if shows 0 "$from"; then "$@"; fi
  done
}

# Whether the window's size is the one given (WIDTHxHEIGHT).
size_is() { [ "$(python3 "$x_window" size "$window")" = "$1" ]; }

# Whether the pointer stands over the point of the game's picture given
# (x y), to within a pixel of the window.
pointer_over() {
  local x y px py
  read -r x y < <(on_window $1)
  read -r px py < <(python3 "$x_window" pointer "$window")
  ((px - x >= -1 && px - x <= 1 && py - y >= -1 && py - y <= 1))
}

# From the title, with a player, to the first level, at rest (but for its
# tutorial's arrow, right of the board), where a click on a cell fills it.
fill_a_cell() {
  act_until "$1: the pack list" "$title" "$packs" click "$play_button"
  act_until "$1: the first pack's levels" "$packs" "$levels" click "$first_pack"
  act_until "$1: the first level" "$levels" "$level" click "$first_level"
  local left top right bottom
  read -r left top < <(on_window 0 0)
  read -r right bottom < <(on_window 300 767)
  wait_at_rest "$window" "$scratch/level.ppm" "$left" "$top" $((right - left)) $((bottom - top)) ||
    fail "$1: the first level did not come to rest"
  click "$cell"
  shows 10 "$filled" || fail "$1: a click on a cell did not fill it: $(colour "$filled")"
}

# Starts $program under the start-up trace, its stderr in
# $scratch/$road.err, expects its frames presented the way $road names
# ("glx-copy-sub-buffer", "egl"), and waits until its title is at rest (past
# the splash); $pid and $window are the game's.
start_game() {
  NONOGRAM_STARTUP_TRACE=1 "$program" 2>"$scratch/$road.err" &
  pid=$!
  trap 'kill -KILL "$pid" 2>/dev/null || true; stop_xvfb; rm -rf "$scratch"' EXIT
  window=$(find_window Nonogram 30)
  [ -n "$window" ] || fail "$road: no window appeared: $(cat "$scratch/$road.err")"
  grep -q "frames presented by $road" "$scratch/$road.err" ||
    fail "$road: frames are presented another way here: $(grep '^gl:' "$scratch/$road.err" || true)"
  xdotool key --window "$window" space  # past the splash
  interactive() { grep -q "first screen interactive" "$scratch/$road.err"; }
  wait_until 30 interactive || fail "$road: the game did not reach its first screen"
  wait_at_rest "$window" "$scratch/$road.ppm" || fail "$road: the title did not come to rest"
}

# Closes the game's window and expects a normal end.
close_game() {
  python3 "$x_window" close "$window"
  wait_exit "$pid" 10
  [ "$exit_status" -eq 0 ] || fail "$road: the game ended with status $exit_status: $(cat "$scratch/$road.err")"
}

# A player, made the first time the options are asked for from the title;
# the options then show, at rest.
make_player() {
  click "$options_button"
  shows 10 "$dialog" || fail "$road: a click on Options did not open the name dialog"
  type_name "$1"
  click "$name_ok"
  wait_at_rest "$window" "$scratch/options.ppm" || fail "$road: the options did not come to rest"
}

# Types a player's name into the name dialog, once it has come to rest (a
# window that still slides in swallows what is typed), and waits for its OK
# to light up.
type_name() {
  wait_at_rest "$window" "$scratch/dialog.ppm" $dialog_question ||
    fail "the name dialog did not come to rest"
  act_until "the typed name" "$dialog" "$named" xdotool type --delay 40 "$1"
}

# The id of the program's mapped window titled exactly as given (waits up to
# the seconds given). A search that ends early without one is made again
# until then (one did, at once, in some 200 starts under load, its words
# unseen); when none is found, what xdotool said last goes to stderr.
find_window() {
  local title=$1 seconds=$2 id= error="$scratch/find_window.err"
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    id=$(timeout "$((deadline - SECONDS))" xdotool search --sync --onlyvisible --name "^${title}\$" 2>"$error" | head -n 1) || true
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || sed 's/^/xdotool: /' "$error" >&2 2>/dev/null || true
  echo "$id"
}

# The set-up of a run on a virtual X server, driven with xdotool (the test
# is skipped, status 77, without it): a scratch folder removed at the
# end (with the server), app data inside it (`saves`: where the shipped
# game.xml puts the saves), no dialogs, OpenAL's null
# device, no leak check (the program loads OpenGL, whose driver keeps memory
# until exit), and the server started. The session bus is one that is not
# there: SDL's video start asks D-Bus for the session bus, and without an
# address libdbus forks to autolaunch one; a child forked from the
# sanitizers' threaded process can deadlock before its exec and leave the
# program waiting on its pipe for ever. A missing socket fails at once and
# SDL goes on without the bus, as it does on any desktop without one.
setup_x_run() {
  command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed"; exit 77; }
  scratch=$(mktemp -d)
  trap 'stop_xvfb; rm -rf "$scratch"' EXIT
  export XDG_DATA_HOME="$scratch/app-data" HOME="$scratch/home" ALSOFT_DRIVERS=null NONOGRAM_NO_DIALOGS=1
  saves="$XDG_DATA_HOME/Vorlane/HarvelstonePyndlex"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"
  unset SDL_VIDEODRIVER WAYLAND_DISPLAY
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  start_xvfb
}
