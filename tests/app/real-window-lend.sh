#!/bin/bash
# A player lent in the real window, with a real pointer: in a new game at a
# club, the finances group's bar button and its sub-button "players
# contracts" lead to the player pool; "lend" below it makes a click on a
# player open the lending dialog for him. The players are tried one by one,
# the wheel scrolling the pool:
# a player the club may not lend (no professional, a contract too short,
# unwilling) shows only the reason, which Escape closes; for the first who
# may go, "lend" lists him, and the club then has one player on the
# nation's transfer list, for lending, read back from the program's trace.
# Run under a virtual display: real-window-lend.sh <corvanta> <club>
set -u
program=$1
club=$2

# The finances group's bar button, the place of its sub-button "players
# contracts" and the pool's action "lend". In a window of 1280 × 800 the
# lending dialog stands in the middle with its "lend" here.
readonly finances=6 players_contracts=6 lend_action=3
readonly lend="640 252"
readonly pool_columns=7  # the row labels, then six players

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

# The centre of the pool's player column $1 (1-6).
column() {
    local left right
    left=$(field list 0)
    right=$(field list 2)
    echo "$((left + (right - left) * (2 * $1 + 1) / (2 * pool_columns))) $(( ($(field list 1) + $(field list 3)) / 2 ))"
}

start_at_club

click $finances
wait_for "screen 7 running 0" || fail "the finances button did not lead to the year overview"
click $players_contracts sub
wait_for "screen 9 running 0" || fail "\"players contracts\" did not lead to the player pool"
[ "$(field listed 0)" = 0 ] || fail "the club has players on the transfer list before any was listed"
click $lend_action btn
sleep 0.3

# Tries the player in column $1; true when "lend" listed him.
lends() {
    # shellcheck disable=SC2086
    xdotool mousemove --sync $(column "$1") click 1
    wait_until '[ "$(dialog)" = lend-player ]' || fail "a click on column $1 opened no lending dialog"
    sleep 0.5
    # shellcheck disable=SC2086
    xdotool mousemove --sync $lend click 1
    sleep 0.3
    [ "$(dialog)" = - ] && return 0
    xdotool key Escape
    wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the lending dialog of column $1"
    return 1
}

# The first six, then each player the wheel brings into the last column.
lent=
for player in 1 2 3 4 5 6; do
    lends $player && lent=$player && break
done
while [ -z "$lent" ]; do
    top=$(field top 0)
    # Over another column: a move with --sync to where the pointer stands
    # would wait for ever.
    # shellcheck disable=SC2086
    xdotool mousemove --sync $(column 5) click 5
    wait_until '[ "$(field top 0)" = $((top + 1)) ]' || fail "no player of the squad could be lent"
    lends 6 && lent=$((top + 7))
done
wait_until '[ "$(field lent 0)" = 1 ]' || fail "\"lend\" closed the dialog but did not list player $lent for lending"
[ "$(field listed 0)" = 1 ] || fail "the club has $(field listed 0) players on the transfer list, not 1"
quit_program
echo "player $lent of the pool was listed for lending through the lending dialog"
