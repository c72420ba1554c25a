#!/bin/bash
# A player bought in the real window, with a real pointer and keyboard: in a
# new game at a club whose first week has run (the market fills in it), the
# finances group's sub-button "transfer list" leads to the player pool and
# opens the transfer list; sorted by price, the dearest player of another
# club is chosen and "negotiate" asks for a day, tomorrow when the diary is
# free then. Time runs until the talks open on that day; the user passes
# offers (the contract offer, where easy-mode clicks on the basic sum raise
# it until the player signs) until no other club bids, and on the costs
# page accepts the demand. The player is then in the club's squad and the
# fee is booked among its season's transfer fees and has left its money,
# read back from the program's trace. Run under a virtual display:
# real-window-buy.sh <corvanta> <club>
set -u
program=$1
club=$2

# "Start week". In a window of 1280 × 800 the dialogs stand in the middle:
# the meeting date's cards of the next four days; the transfer
# negotiation's "pass an offer" and the button beside it ("information" on
# the offers page, "accept demand" on the costs page); the contract offer's
# basic sum.
readonly start_week=18
readonly day_cards=("640 300" "820 300" "520 525" "700 525")
readonly pass_offer="355 652" beside_pass="923 652"
readonly basic_sum="587 188"

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

# Lets time run (from "start week" unless it runs) until the dialog $1
# opens, or with "-" until the week has run out; boxes on the way (the
# question about an unplanned training week among them) are closed.
run_week_until() {
    [ "$(field running 0)" = 0 ] && click $start_week
    local end
    end=$(deadline 90)
    while before "$end"; do
        local shown
        shown=$(dialog)
        if [ "$1" = - ]; then
            [ "$shown" = - ] && [ "$(field running 0)" = 0 ] && return 0
        elif [ "$shown" = "$1" ]; then
            return 0
        fi
        [ "$shown" != - ] && escape_box
        sleep 0.2
    done
    return 1
}

start_at_club
# The market fills in the game's first week.
run_week_until - || fail "the first week did not run out"

ask_for_a_meeting_date
sleep 0.5
# Tomorrow is taken unless the diary holds something then, else the next
# free day; the talks are held on that day.
today=$(field date 0)
for ahead in 1 2 3 4; do
    # shellcheck disable=SC2086
    at ${day_cards[ahead - 1]}
    sleep 0.3
    [ "$(dialog)" != meeting-date ] && break
done
[ "$(dialog)" != meeting-date ] || fail "no day of the diary was free"
talks_day=$(date -d "20${today:6:2}-${today:3:2}-${today:0:2} + $ahead day" +%d.%m.%y)
xdotool key Return
wait_until '[ "$(dialog)" = transfer-list ]' || fail "the talks' message did not close"
sleep 0.3
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the transfer list"

# Talks about the club's own players may come first: their box asking
# whether the club joins is closed, and so are they.
for _ in 1 2 3 4 5; do
    run_week_until transfer-negotiation || fail "the talks did not open on their day"
    [ "$(field date 0)" = "$talks_day" ] && break
    xdotool key Escape
    wait_until '[ "$(dialog)" != transfer-negotiation ]'
done
[ "$(field date 0)" = "$talks_day" ] || fail "the talks did not open on $talks_day"
sleep 0.5
squad=$(field squad 0)
money=$(field money 0)
paid=$(field transfers 0)
for round in $(seq 12); do
    # On the offers page the button beside opens the player's card, on the
    # costs page it accepts the demand and ends the talks.
    # shellcheck disable=SC2086
    at $beside_pass
    wait_until '[ "$(dialog)" != transfer-negotiation ]' || fail "the button beside \"pass an offer\" did nothing"
    [ "$(dialog)" = player-card ] || break
    xdotool key Escape
    wait_until '[ "$(dialog)" = transfer-negotiation ]' || fail "the player's card did not close"
    sleep 0.3
    # shellcheck disable=SC2086
    at $pass_offer
    wait_until '[ "$(dialog)" = contract-offer ]' || fail "\"pass an offer\" opened no contract offer in round $round"
    sleep 0.5
    # shellcheck disable=SC2086
    xdotool mousemove --sync $basic_sum
    for _ in $(seq 40); do
        [ "$(dialog)" = contract-offer ] || break
        xdotool click 1
        sleep 0.3
    done
    wait_until '[ "$(dialog)" = transfer-negotiation ]' || fail "the player did not sign the offer in round $round"
    # The other clubs raise theirs while the bars grow.
    sleep 2
done
wait_until '[ "$(dialog)" = - ]' || fail "the talks did not end with the fee agreed"
# Read at once from one line: time runs on after the talks.
cp "$trace" "$work/after"
after() { trace=$work/after field "$1" 0; }
[ "$(after squad)" = $((squad + 1)) ] || fail "the squad has $(after squad) players, not $((squad + 1))"
fee=$(($(after transfers) - paid))
[ "$fee" -gt 0 ] || fail "no fee was booked"
# Another day may have brought its bookings before the line was read.
if [ "$(after date)" = "$talks_day" ]; then
    [ "$(after money)" = $((money - fee)) ] || fail "the club's money is $(after money), not $((money - fee))"
fi
quit_program
echo "a player was bought for $fee after $round round(s) of offers"
