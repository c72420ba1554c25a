#!/bin/bash
# The game options in the real window of a program folder of the test's
# own: from the start screen "game options", "speed" dragged to its right
# end and the OK picture give four ticks a day, which the options file
# keeps: after a restart the trace says four again and the dialog's slider
# stands at its right end. Moved the other way and left by the cancel
# picture, the slider changes nothing, then or after another restart. Run
# under a virtual display: real-window-game-options.sh <corvanta>
set -u
program=$1

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

ticks() { field ticks-per-day 0; }
speed_at() { field options-speed 2; }

# Starts the program and waits for its start screen.
start() {
    start_program
    wait_for "screen 0 running 0" || fail "the start screen did not come"
    focus_window
}

open_options() {
    click 3 ctl  # "game options"
    wait_until '[ "$(dialog)" = game-options ]' || fail "\"game options\" opened no dialog"
    wait_until '[ "$(speed_at)" != - ]' || fail "the dialog put no slider into the trace"
}

# Drags the "speed" slider's thumb to the x $1, on its own height.
drag_speed() {
    local thumb
    thumb=$(field options-speed 0 | tr , ' ')
    drag "$thumb" "$1 ${thumb#* }"
}

close_with() {
    # shellcheck disable=SC2046
    at $(field "$1" 0 | tr , ' ')
    wait_until '[ "$(dialog)" = - ]' || fail "the $1 picture did not close the dialog"
}

start
[ "$(ticks)" = 16 ] || fail "a first start has $(ticks) ticks per day, not 16"
open_options
[ "$(speed_at)" = 20 ] || fail "the speed slider stands at $(speed_at), not 20"
drag_speed $(($(field options-speed 1) + 40))
wait_until '[ "$(speed_at)" = 32 ]' || fail "the speed slider stands at $(speed_at) after the drag, not at its right end"
close_with options-ok
# The trace may show the dialog gone before the speed is taken.
wait_until '[ "$(ticks)" = 4 ]' || fail "the OK picture left $(ticks) ticks per day, not 4"
quit_program

start
[ "$(ticks)" = 4 ] || fail "after a restart a day has $(ticks) ticks, not 4"
open_options
[ "$(speed_at)" = 32 ] || fail "after a restart the speed slider stands at $(speed_at), not at its right end"
drag_speed 0
wait_until '[ "$(speed_at)" = 4 ]' || fail "the speed slider stands at $(speed_at) after the drag, not at its left end"
close_with options-cancel
[ "$(ticks)" = 4 ] || fail "the cancel picture changed the day to $(ticks) ticks"
quit_program

start
[ "$(ticks)" = 4 ] || fail "after the cancel picture and a restart a day has $(ticks) ticks, not 4"
quit_program
echo "the speed set by the OK picture stayed over restarts; the cancel picture changed nothing"
