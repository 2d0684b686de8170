#!/usr/bin/env bash
# The game's window takes whatever size the window system gives it, on each
# way frames reach the window here (Mesa's software OpenGL copying changed
# rectangles to the window over GLX, and EGL keeping its buffer): made larger,
# smaller, and of another shape than the game's picture, then fullscreen from
# the options and back. After each change the game still runs, the window
# shows the picture scaled to fit and centred exactly as a whole frame drawn
# again shows it (the frames drawn in parts since included), and a click
# where the picture shows a button reaches that button. Back in a window, the
# window has its size from before. The sizes are set on a server without a
# window manager (as a tiling one sizes windows: whatever the window asked
# for); then a window manager (openbox) takes the window, as on a desktop:
# fullscreen is its to grant.
# Usage: window_size_test.sh <program> <checkout>
set -euo pipefail
program=$(realpath "$1")
checkout=$(realpath "$2")
here=$(realpath "$(dirname "$0")")
source "$here/program_run.sh"

setup_x_run
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
cd "$checkout"

# The picture's points and buttons (program_run.sh has the screens'): the
# title's Options; the name dialog's OK; the options' Fullscreen box and OK.
# Behind the options the title dims as behind the name dialog.
options_button="512 548"
name_ok="402 462"
fullscreen_box="731 366"
options_ok="402 567"

size_is() { [ "$(python3 "$x_window" size "$window")" = "$1" ]; }
alive() { process_gone "$pid" && fail "$road, $1: the game ended: $(cat "$scratch/$road.err")" || true; }

# After a change of size: the game runs, and the window at rest shows what
# the whole frame drawn again shows.
check_size() {
  local what=$1
  alive "$what"
  wait_at_rest "$window" "$scratch/$road.ppm" || fail "$road, $what: the window did not come to rest"
  whole_frame_is "$window" "$scratch/$road.ppm" "$road, $what"
  alive "$what"
}
# A click on Options opens them over the title, a click on their OK closes
# them: both clicks reached their buttons.
click_through_options() {
  local what=$1
  shows 10 "$title" || fail "$road, $what: the title is not shown"
  click "$options_button"
  shows 10 "$dialog" || fail "$road, $what: a click on Options did not open them"
  wait_at_rest "$window" "$scratch/options.ppm" || fail "$road, $what: the options did not come to rest"
  click "$options_ok"
  shows 10 "$title" || fail "$road, $what: a click on the options' OK did not close them"
}

for road in glx-copy-sub-buffer egl; do
  [ "$road" = egl ] && { stop_xvfb; start_xvfb; }
  rm -rf "$XDG_DATA_HOME"
  if [ "$road" = egl ]; then export SDL_VIDEO_X11_FORCE_EGL=1; else unset SDL_VIDEO_X11_FORCE_EGL; fi
  NONOGRAM_STARTUP_TRACE=1 "$program" 2>"$scratch/$road.err" &
  pid=$!
  trap 'kill -KILL "$pid" 2>/dev/null || true; stop_xvfb; rm -rf "$scratch"' EXIT
  window=$(find_window Nonogram 30)
  [ -n "$window" ] || fail "$road: no window appeared: $(cat "$scratch/$road.err")"
  grep -q "frames presented by $road" "$scratch/$road.err" ||
    fail "$road: frames are presented another way here: $(grep '^gl:' "$scratch/$road.err" || true)"
  # Whole on the screen at every size, so that each of its pixels can be
  # read back.
  xdotool windowmove "$window" 0 0
  xdotool key --window "$window" space  # past the splash
  interactive() { grep -q "first screen interactive" "$scratch/$road.err"; }
  wait_until 30 interactive || fail "$road: the game did not reach its first screen"
  wait_at_rest "$window" "$scratch/$road.ppm" || fail "$road: the title did not come to rest"

  # A player, made the first time the options are asked for.
  click "$options_button"
  shows 10 "$dialog" || fail "$road: a click on Options did not open the name dialog"
  type_name Sizes
  click "$name_ok"
  wait_at_rest "$window" "$scratch/options.ppm" || fail "$road: the options did not come to rest"
  click "$options_ok"

  for size in 1200x900 800x600 1100x600; do
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    wait_until 10 size_is "$size" ||
      fail "$road: the window did not take the size $size: $(python3 "$x_window" size "$window")"
    check_size "$size"
    click_through_options "$size"
  done

  # Fullscreen from the options and back, then the options closed.
  start_window_manager "$window"
  # Given the focus first: the click that focuses a window does not reach it.
  xdotool windowactivate --sync "$window"
  wait_at_rest "$window" "$scratch/$road.ppm" || fail "$road: the managed window did not come to rest"
  before=$(python3 "$x_window" size "$window")
  click "$options_button"
  shows 10 "$dialog" || fail "$road: the options did not open for fullscreen"
  wait_at_rest "$window" "$scratch/options.ppm" || fail "$road: the options did not come to rest"
  click "$fullscreen_box"
  wait_until 10 size_is 1280x1024 || fail "$road: fullscreen did not cover the screen: $(python3 "$x_window" size "$window")"
  check_size "fullscreen"
  shows 0 "$dialog" || fail "$road: fullscreen does not show the options at their place"
  click "$fullscreen_box"
  wait_until 10 size_is "$before" ||
    fail "$road: back in a window, the window is $(python3 "$x_window" size "$window"), not $before as before"
  check_size "back in a window"
  click "$options_ok"
  shows 10 "$title" || fail "$road: the options' OK did not close them after fullscreen"

  python3 "$x_window" close "$window"
  wait_exit "$pid" 10
  [ "$exit_status" -eq 0 ] || fail "$road: the game ended with status $exit_status: $(cat "$scratch/$road.err")"
  grep -qa "Sizes" "$saves/players.save" || fail "$road: the player typed is not in the saves"
done
echo "ok"
