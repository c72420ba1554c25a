#!/bin/bash
# The player card in the real window, with a real pointer: in a new game at
# a club, a right click on the first row of the lineup screen's squad list
# opens that player's card, and its OK picture closes it; the screen is
# then as it was. Each step is read back from the program's trace, which
# names the dialog that is open. Run under a virtual display:
# real-window-player-card.sh <corvanta> <club>
set -u
program=$1
club=$2

# The card's OK picture, where its layout puts it on a 1280 x 800 screen.
readonly card_ok="1055 706"

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

start_at_club
click 0  # paints the lineup screen afresh, so the trace holds its list
wait_until '[ "$(field list 3)" -gt 0 ]' || fail "the lineup screen drew no squad list"
[ "$(field dialog 0)" = - ] || fail "a dialog stood open before the right click"
before=$(cat "$trace")

# shellcheck disable=SC2046
xdotool mousemove --sync $(row 0) click 3
wait_until '[ "$(field dialog 0)" = player-card ]' || fail "the right click on a list row opened no player card"
sleep 0.5
# shellcheck disable=SC2086
xdotool mousemove --sync $card_ok click 1
wait_until '[ "$(field dialog 0)" = - ]' || fail "the card's OK picture did not close it"
sleep 0.5
[ "$(cat "$trace")" = "$before" ] || fail "the screen was not as before: $(cat "$trace")"
quit_program
echo "a right click on the squad list showed the player's card, and OK closed it"
