#!/bin/bash
# The world file missing, in the real window of a program folder of
# the test's own: without "Welt.kwl" the program's file browser asks for
# the world; cancelled, the start screen comes with an empty world on which
# "start new game" only says that the world cannot be loaded, and nothing is
# saved. A world outside the program folder, its path typed into the
# browser, or "Welt.kwl" put back, starts the new-game wizard as before
# (a cut world: real-window-cut-world.sh). No box goes to the error stream.
# Run under a virtual display:
# real-window-world-file.sh <corvanta>
set -u
program=$1
shipped=$(dirname "$program")

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

# The library's program folder, with the world file as each case wants it:
# first none. What is written there is a file of the test's own, never the
# build's world behind a link.
rm -f "$game/Welt.kwl"
mkdir -p "$game/Save"
errors=$work/stderr

# Waits until the dialog that runs is of the kind $1 ("-" for none).
wait_for_dialog() {
  for _ in $(seq 6); do
    wait_until "[ \"\$(field dialog 0)\" = '$1' ]" && return 0
  done
  return 1
}

start() { start_program 2>> "$errors"; }

# No world: the browser, cancelled, and no game over the empty world.
start
wait_for_dialog file-browser || fail "no file browser asked for the missing world"
focus_window 1
xdotool key Escape
wait_for_dialog - || fail "the browser did not close"
focus_window  # the start picture goes by itself
click 0 ctl   # "start new game"
wait_for_dialog message || fail "start new game over no world said nothing"
xdotool key Return
wait_for_dialog - || fail "the box about the world did not close"
[ "$(field screen 0)" = 0 ] || fail "a game began without a world"
quit_program
[ -z "$(ls -A "$game/Save")" ] || fail "something was saved without a world: $(ls "$game/Save")"

# A world outside the program folder, its path typed: the wizard of a new
# game opens on it.
mkdir "$work/elsewhere"
cp "$shipped/Welt.kwl" "$work/elsewhere/Picked.kwl"
start
wait_for_dialog file-browser || fail "no file browser asked for the missing world"
focus_window 1
xdotool type --delay 20 "$work/elsewhere/Picked"
xdotool key Return
wait_for_dialog - || fail "the browser did not close on the typed world"
focus_window
click 0 ctl
wait_for_dialog new-game || fail "the world typed into the browser gave no new game"
xdotool key Escape
wait_for_dialog - || fail "the wizard did not close"
quit_program

# The world back in its place: no question, the wizard as before.
cp "$shipped/Welt.kwl" "$game/"
start
wait_for "screen 0 running 0" || fail "the start screen did not come with the world back"
[ "$(field dialog 0)" = - ] || fail "a box came with the world in its place"
focus_window
click 0 ctl
wait_for_dialog new-game || fail "the world back in its place gave no new game"
xdotool key Escape
wait_for_dialog - || fail "the wizard did not close"
quit_program

if grep -q "cannot be loaded\|could not find" "$errors"; then
  fail "a box about the world went to the error stream: $(cat "$errors")"
fi
echo "a missing, a typed and a restored world file each did as they should"
