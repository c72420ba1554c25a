#!/bin/bash
# The game surface in the real window, with a real pointer and keyboard:
# the program starts straight into a game at a club, the boxes of its start
# are closed, each navigation button
# is clicked and the screen it leads to is read from the program's trace,
# "start training week" lets time run (answering the training question when
# it comes and closing the boxes its days bring) until the date moves on,
# and Escape then Return ends the program through its quit box.
# Run under a virtual display: real-window-surface.sh <corvanta> <club>
set -u
program=$1
club=$2

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

start_program --club "$club"
wait_for_under_box "screen 1 running 0" || fail "the game did not come up on the lineup screen"
focus_window 2  # the start picture goes by itself
close_start_boxes

# button: screen it leads to (17, the national team, has no target without
# a national team, so the game menu stays)
for step in 3:4 6:7 11:12 15:16 13:14 16:17 17:17 0:1; do
    button=${step%%:*}
    screen=${step##*:}
    click "$button"
    wait_for "screen $screen running 0" || fail "navigation button $button did not lead to screen $screen"
done
click 5 sub
wait_for "screen 2 running 0" || fail "the sub-button did not select the defence tactics"

click 18
# The status panel comes, or first the question over it when the week has
# no training: the week is then played unplanned.
wait_for_under_box "screen 19 running 1" || fail "\"start training week\" did not lead to the status panel"
[ "$(field box 0)" = no-trainig-plan-selected ] && xdotool key Escape
wait_for_time_to_run || fail "time did not run"
quit_program
echo "the game surface answered the real pointer"
