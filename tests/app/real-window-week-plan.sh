#!/bin/bash
# The weekly training plan in the real window, with a real pointer: in a
# new game at a club, the training group's bar button and its sub-button
# "week planning" lead to the plan, a click on the week's first unit opens
# the training unit dialog, a click on "passing" and on OK close it, and
# the week's first unit is passing. Each step is read back from the
# program's trace. Run under a virtual display:
# real-window-week-plan.sh <corvanta> <club>
set -u
program=$1
club=$2

# The training group's bar button and the place of its sub-button "week
# planning"; in a window of 1280 × 800 the dialog stands in the middle,
# with the label "passing" and the OK picture here; passing is kind 9.
readonly training=3 week_planning=5
readonly passing_label="858 430" dialog_ok="910 646"
readonly passing=9

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

start_at_club

click $training
wait_for "screen 4 running 0" || fail "the training button did not lead to the year planning"
click $week_planning sub
wait_for "screen 5 running 0" || fail "\"week planning\" did not lead to the weekly plan"
[ "$(field dialog 0)" = - ] || fail "a box came up over the weekly plan"
[ "$(field week 0)" != $passing ] || fail "the week's first unit was passing already"

click 0 cards
wait_until '[ "$(field dialog 0)" = training-unit ]' || fail "a click on the first unit opened no training unit dialog"
sleep 0.5
# shellcheck disable=SC2086
xdotool mousemove --sync $passing_label click 1
sleep 0.3
# shellcheck disable=SC2086
xdotool mousemove --sync $dialog_ok click 1
wait_until '[ "$(field dialog 0)" = - ]' || fail "the dialog's OK picture did not close it"
wait_until '[ "$(field week 0)" = $passing ]' || fail "the week's first unit is $(field week 0), not passing"
[ "$(field screen 0)" = 5 ] || fail "the weekly plan did not stay"
quit_program
echo "the weekly plan was reached by clicks and its first unit changed to passing in the dialog"
