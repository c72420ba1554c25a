#!/bin/bash
# A main sponsor signed in the real window, with a real pointer and
# keyboard: a save game of a club whose main sponsor has left it (written by
# the match-day-save tool) is loaded from the start screen; the finances
# button leads to the year overview, whose "sponsors" row opens the club
# finances on the sponsors' page with the offers; a click on the first
# offer opens the contract offer, whose OK (Return) signs it as it stands,
# and the club has a main sponsor again, read back from the program's
# trace. Run under a virtual display:
# real-window-sponsor.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The finances group's bar button and the year overview's "sponsors" row;
# in a window of 1280 × 800 the club finances stand in the middle with the
# first sponsor's offer here.
readonly finances=6 sponsors_row=1
readonly first_offer="508 230"

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

"$saver" --club "$club" --out "$save" --without-main-sponsor || fail "no save game of the club without its sponsor"

start_from_save
[ "$(field sponsor 0)" = 0 ] || fail "the club still has a main sponsor"

click $finances
wait_for "screen 7 running 0" || fail "the finances button did not lead to the year overview"
click $sponsors_row btn
wait_until '[ "$(dialog)" = club-finances ]' || fail "the sponsors row opened no club finances"
sleep 0.5
# shellcheck disable=SC2086
xdotool mousemove --sync $first_offer click 1
wait_until '[ "$(dialog)" = contract-offer ]' || fail "the first offer opened no contract offer"
sleep 0.5
xdotool key Return
wait_until '[ "$(dialog)" = club-finances ]' || fail "OK did not end the contract offer"
sleep 0.3
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the club finances"
years=$(field sponsor 0)
[ "$years" -gt 0 ] || fail "the signed offer left the club without a main sponsor"
quit_program
echo "a main sponsor was signed for $years year(s) through the sponsors' page and the contract offer"
