#!/usr/bin/env bash
# When the X server goes away under the running game, the process ends within
# a second with status 1 (never by a signal), saying why, instead of spinning
# on the dead connection or crashing in its teardown: once on the title, once
# during a level. The level is reached as a person reaches it, by clicks on
# the window: Play, a new player's name, the first pack, its first level.
# The saves are removed just before the server goes, so what is found after
# was written at the loss: the players with the one made in this run, and the
# user's settings.
# Usage: lost_display_test.sh <program> <checkout>
set -euo pipefail
program=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
source "$here/program_run.sh"

setup_x_run

# Starts the game (on the server running) and waits for its first screen; a
# key skips the splash.
start_game() {
  run=$1
  NONOGRAM_STARTUP_TRACE=1 "$program" 2>"$scratch/$run.err" &
  pid=$!
  window=$(find_window Nonogram 30)
  [ -n "$window" ] || fail "$run: no window appeared: $(cat "$scratch/$run.err")"
  xdotool key --window "$window" space
  interactive() { grep -q "first screen interactive" "$scratch/$run.err"; }
  wait_until 30 interactive || fail "$run: the game did not reach its first screen"
}

# Takes the server away: the game ends at once with status 1, saying why.
lose_display() {
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
  wait_exit "$pid" 10
  [ "$exit_status" -eq 1 ] ||
    fail "$run: losing the display ended the game with status $exit_status: $(cat "$scratch/$run.err")"
  [ "$exit_ms" -lt 1000 ] || fail "$run: the game took $exit_ms ms to end after the display went away"
  grep -q "was lost; the game ends" "$scratch/$run.err" ||
    fail "$run: stderr does not say why: $(cat "$scratch/$run.err")"
}

# --- On the title.
start_game title
lose_display

# --- During a level, with a player made in this run.
rm -rf "$XDG_DATA_HOME"
start_xvfb
start_game level
act_until "the name dialog" "$title" "$dialog" click 512 480
type_name Loss
act_until "the pack list" "$named" "$packs" click 402 464
act_until "the first pack's levels" "$packs" "$levels" click 336 270
act_until "the first level" "$levels" "$level" click 251 324
rm -f "$saves/players.save" "$saves/game.xml"
lose_display
grep -qa "Loss" "$saves/players.save" 2>/dev/null ||
  fail "the players saved at the loss do not hold the player made in this run"
grep -q '<version value="65792" */>' "$saves/game.xml" 2>/dev/null ||
  fail "the user's settings were not saved at the loss: $(cat "$saves/game.xml" 2>&1)"
echo "ok (title and level; the level's run ended $exit_ms ms after the server)"
