#!/usr/bin/env bash
# Fullscreen as the window system has it, on each way frames reach the
# window here (Mesa's software OpenGL copying changed rectangles to the
# window over GLX, and EGL keeping its buffer).
# - On a server without a window manager (a bare X server, a kiosk) nothing
#   grants fullscreen: ticked in the options, the window stays as it was and
#   the game still letterboxes into it and maps the pointer through it, so
#   the drawn OK closes the options and a click on a cell of the first level
#   fills that cell. Started again with fullscreen saved, the title's Play
#   takes its click; given the screen's size later, the window shows the
#   whole picture at that size, as a whole frame drawn again shows it.
# - On a desktop smaller than the game's screen, where the game can only run
#   fullscreen and nothing grants it, the window covers the desktop itself
#   and takes its clicks; the fullscreen the player never chose is not saved.
# - On a desktop as high as the game's screen, a window manager's frame
#   does not fit with the window: the window is made smaller to fit and
#   takes its clicks through the letterbox.
# Usage: fullscreen_test.sh <program> <checkout>
set -euo pipefail
program=$(realpath "$1")
checkout=$(realpath "$2")
here=$(realpath "$(dirname "$0")")
source "$here/program_run.sh"

setup_x_run
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
cd "$checkout"

for road in glx-copy-sub-buffer egl; do
  [ "$road" = egl ] && { stop_xvfb; start_xvfb; }
  rm -rf "$XDG_DATA_HOME"
  if [ "$road" = egl ]; then export SDL_VIDEO_X11_FORCE_EGL=1; else unset SDL_VIDEO_X11_FORCE_EGL; fi
  start_game
  make_player Kiosk
  click "$fullscreen_box"
  wait_at_rest "$window" "$scratch/options.ppm" || fail "$road: the ticked options did not come to rest"
  size_is 1024x768 || fail "$road: nothing grants fullscreen here, yet the window is $(python3 "$x_window" size "$window")"
  act_until "the title, after a click on the options' OK" "$dialog" "$title" click "$options_ok"
  fill_a_cell "$road, fullscreen not granted"
  close_game
  grep -q '<fullscreen value="true"' "$saves/game.xml" || fail "$road: the fullscreen ticked is not saved"

  # Started again with fullscreen saved.
  start_game
  act_until "the pack list, after a click on Play" "$title" "$packs" click "$play_button"
  wait_at_rest "$window" "$scratch/$road.ppm" || fail "$road: the pack list did not come to rest"
  # The screen's size given late (as by a window manager that grants it
  # then, or the player): the whole picture at that size.
  presented_mark "$scratch/$road.err"
  xdotool windowmove "$window" 0 0 windowsize "$window" 1280 1024
  wait_until 10 size_is 1280x1024 ||
    fail "$road: the window did not take the screen's size: $(python3 "$x_window" size "$window")"
  wait_until 10 presented_at "$scratch/$road.err" 1280x1024 ||
    fail "$road: no frame was presented at the screen's size"
  shows 10 "$packs" || fail "$road: the pack list is not shown at the screen's size: $(colour "$packs")"
  wait_at_rest "$window" "$scratch/$road.ppm" || fail "$road: the window did not come to rest at the screen's size"
  whole_frame_is "$window" "$scratch/$road.ppm" "$road, at the screen's size"
  close_game
done

# A desktop smaller than the game's screen, no window manager.
stop_xvfb
start_xvfb 800x600
rm -rf "$XDG_DATA_HOME"
road=glx-copy-sub-buffer
unset SDL_VIDEO_X11_FORCE_EGL
start_game
[ "$(python3 "$x_window" frame "$window")" = "0 0 800 600" ] ||
  fail "on 800x600 the window does not cover the desktop: $(python3 "$x_window" frame "$window")"
make_player Small
act_until "the title, after a click on the options' OK" "$dialog" "$title" click "$options_ok"
close_game
grep -q '<fullscreen value="false"' "$saves/game.xml" ||
  fail "a fullscreen the desktop forced is saved as the player's: $(cat "$saves/game.xml")"

# A desktop as high as the game's screen, under a window manager.
stop_xvfb
start_xvfb 1366x768
rm -rf "$XDG_DATA_HOME"
start_game
start_window_manager "$window"
xdotool windowactivate --sync "$window"
fits() {
  local x y w h
  read -r x y w h < <(python3 "$x_window" frame "$window")
  ((x >= 0 && y >= 0 && x + w <= 1366 && y + h <= 768))
}
wait_until 10 fits || fail "the framed window does not fit the screen: $(python3 "$x_window" frame "$window")"
wait_at_rest "$window" "$scratch/$road.ppm" || fail "the fitted window did not come to rest"
make_player Framed
act_until "the title, after a click on the options' OK" "$dialog" "$title" click "$options_ok"
close_game
echo "ok"
