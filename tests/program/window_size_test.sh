#!/usr/bin/env bash
# The game's window takes whatever size the window system gives it, on each
# way frames reach the window here (Mesa's software OpenGL copying changed
# rectangles to the window over GLX, and EGL keeping its buffer): made larger,
# smaller, and of another shape than the game's picture, then fullscreen from
# the options and back. After each change the game still runs, the window
# shows the picture scaled to fit and centred exactly as a whole frame drawn
# again shows it, also after a dialog was opened and closed there in frames
# drawn in parts, and a click where the picture shows a button reaches that
# button. Ticking fullscreen and unticking it leave the pointer over the box;
# back in a window, the window has its size from before. Last, at a size of
# another shape, a click on a cell of the first level fills it (the level's
# picture is never at rest, and covering the window would pause it). The sizes
# are set on a server without a window manager (as a tiling one sizes
# windows: whatever the window asked for); then a window manager (openbox)
# takes the window, as on a desktop: fullscreen is its to grant.
# Usage: window_size_test.sh <program> <checkout>
set -euo pipefail
program=$(realpath "$1")
checkout=$(realpath "$2")
here=$(realpath "$(dirname "$0")")
source "$here/program_run.sh"

setup_x_run
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
cd "$checkout"

alive() { process_gone "$pid" && fail "$road, $1: the game ended: $(cat "$scratch/$road.err")" || true; }

# The window made the size given (WIDTHxHEIGHT) by whatever sizes it now;
# waits for the game's first frame at that size.
resize_to() {
  presented_mark "$scratch/$road.err"
  xdotool windowsize "$window" "${1%x*}" "${1#*x}"
  wait_until 10 size_is "$1" ||
    fail "$road: the window did not take the size $1: $(python3 "$x_window" size "$window")"
  wait_until 10 presented_at "$scratch/$road.err" "$1" || fail "$road: no frame was presented at $1"
}

# The game runs, and the window at rest shows what the whole frame drawn
# again shows.
check_whole() {
  local what=$1
  alive "$what"
  wait_at_rest "$window" "$scratch/$road.ppm" || fail "$road, $what: the window did not come to rest"
  whole_frame_is "$window" "$scratch/$road.ppm" "$road, $what"
  alive "$what"
}

# A click on Options opens them over the title, a click on their OK closes
# them: both clicks reached their buttons. With a second argument, what the
# frames drawn in parts left in the window is the whole frame, with the
# options and after.
click_through_options() {
  local what=$1 whole=${2:-}
  shows 10 "$title" || fail "$road, $what: the title is not shown"
  click "$options_button"
  shows 10 "$dialog" || fail "$road, $what: a click on Options did not open them"
  if [ -n "$whole" ]; then
    check_whole "$what, the options open"
  else
    wait_at_rest "$window" "$scratch/options.ppm" || fail "$road, $what: the options did not come to rest"
  fi
  click "$options_ok"
  shows 10 "$title" || fail "$road, $what: a click on the options' OK did not close them"
  [ -z "$whole" ] || check_whole "$what, the options closed"
}

for road in glx-copy-sub-buffer egl; do
  [ "$road" = egl ] && { stop_xvfb; start_xvfb; }
  rm -rf "$XDG_DATA_HOME"
  if [ "$road" = egl ]; then export SDL_VIDEO_X11_FORCE_EGL=1; else unset SDL_VIDEO_X11_FORCE_EGL; fi
  start_game
  # Whole on the screen at every size, so that each of its pixels can be
  # read back.
  xdotool windowmove "$window" 0 0
  make_player Sizes
  click "$options_ok"

  for size in 1200x900 800x600 1100x600; do
    resize_to "$size"
    check_whole "$size"
    # Frames drawn in parts at the game's shape and at another.
    click_through_options "$size" "$([ "$size" = 1200x900 ] || echo whole)"
  done

  # Fullscreen from the options and back, then the options closed. The
  # window manager may size the window as it likes (a window that is not
  # resizable asks for its one size), so the size it had before is not the
  # game's.
  start_window_manager "$window"
  # Given the focus first: the click that focuses a window does not reach it.
  xdotool windowactivate --sync "$window"
  python3 "$x_window" unhint "$window"
  resize_to 900x675
  click "$options_button"
  shows 10 "$dialog" || fail "$road: the options did not open for fullscreen"
  wait_at_rest "$window" "$scratch/options.ppm" || fail "$road: the options did not come to rest"
  presented_mark "$scratch/$road.err"
  click "$fullscreen_box"
  wait_until 10 size_is 1280x1024 || fail "$road: fullscreen did not cover the screen: $(python3 "$x_window" size "$window")"
  wait_until 10 presented_at "$scratch/$road.err" 1280x1024 || fail "$road: no frame was presented in fullscreen"
  pointer_over "$fullscreen_box" || fail "$road: the pointer left the box it ticked: $(python3 "$x_window" pointer "$window")"
  check_whole "fullscreen"
  shows 0 "$dialog" || fail "$road: fullscreen does not show the options at their place"
  presented_mark "$scratch/$road.err"
  click "$fullscreen_box"
  wait_until 10 size_is 900x675 ||
    fail "$road: back in a window, the window is $(python3 "$x_window" size "$window"), not 900x675 as before"
  wait_until 10 presented_at "$scratch/$road.err" 900x675 || fail "$road: no frame was presented back in a window"
  pointer_over "$fullscreen_box" || fail "$road: the pointer left the box it unticked: $(python3 "$x_window" pointer "$window")"
  check_whole "back in a window"
  click "$options_ok"
  shows 10 "$title" || fail "$road: the options' OK did not close them after fullscreen"

  python3 "$x_window" unhint "$window"
  resize_to 1100x600
  fill_a_cell "$road, 1100x600"

  close_game
  grep -qa "Sizes" "$saves/players.save" || fail "$road: the player typed is not in the saves"
done
echo "ok"
