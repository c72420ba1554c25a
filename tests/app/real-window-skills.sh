#!/bin/bash
# The individual skills screen and the statistics' teams page in the real
# window, with a real pointer: in a new game at a club, the training
# group's bar button and its sub-button "individual" lead to the skills
# screen, the statistics' bar button and its sub-button "teams" to the
# players' table, and no box comes up on the way. Each step is read back
# from the program's trace. Run under a virtual display:
# real-window-skills.sh <corvanta> <club>
set -u
program=$1
club=$2

# The bar buttons of the training and statistics groups, and the places of
# their sub-buttons "individual" and "teams".
readonly training=3 individual=6 statistics=15 teams=6

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

start_at_club

click $training
wait_for "screen 4 running 0" || fail "the training button did not lead to the year planning"
click $individual sub
wait_for "screen 6 running 0" || fail "\"individual\" did not lead to the skills screen"
[ "$(field dialog 0)" = - ] || fail "a box came up over the skills screen"

click $statistics
wait_for "screen 16 running 0" || fail "the statistics button did not lead to the statistics"
click $teams sub
sleep 0.5
wait_for "screen 16 running 0" || fail "\"teams\" left the statistics"
[ "$(field dialog 0)" = - ] || fail "a box came up over the teams page"
quit_program
echo "the skills screen and the statistics' teams page were reached by clicks"
