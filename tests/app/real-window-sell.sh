#!/bin/bash
# A player sold in the real window, with a real pointer and keyboard: a save
# game on the eve of the computer clubs' first transfer decisions, with
# every club of the nation about to plan its squad and the manager without
# free talks (written by the match-day-save tool), is loaded from the start
# screen. On the player pool, "to transfer list" and a click on the club's
# young back with a one-year contract, whom a club short of backs wants,
# open his transfer status; "pay amount" buys his consent and "price is
# basis for negotiations" lists him. Time runs until the club's talks about
# him are held on their day: the box asking whether the club joins the
# bidding is answered no, the transfer negotiation opens on its costs page
# and "accept offer" sells him. He has then left the squad and the list,
# and the fee is booked among the season's transfer fees taken and into
# the club's money, read back from the program's trace. Run under a
# virtual display: real-window-sell.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The finances group's bar button, its sub-button "players contracts", the
# pool's action "to transfer list" and "start week"; the young back's place
# in the squad, from 0. In a window of 1280 × 800 the dialogs stand in
# the middle: the transfer status's "price is basis for negotiations" and
# "pay amount"; the transfer negotiation's "accept offer" on its costs page.
readonly finances=6 players_contracts=6 list_action=2 start_week=18
readonly wanted=14
readonly negotiable="640 252" pay_amount="540 490"
readonly accept_offer="923 652"
readonly pool_columns=7  # the row labels, then six players

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

# The centre of the pool's player column $1 (1-6).
column() {
    local left right
    left=$(field list 0)
    right=$(field list 2)
    echo "$((left + (right - left) * (2 * $1 + 1) / (2 * pool_columns))) $(( ($(field list 1) + $(field list 3)) / 2 ))"
}

"$saver" --club "$club" --out "$save" --before-transfer-decisions || fail "no save game on the eve of the transfer decisions"

start_from_save

click $finances
wait_for "screen 7 running 0" || fail "the finances button did not lead to the year overview"
click $players_contracts sub
wait_for "screen 9 running 0" || fail "\"players contracts\" did not lead to the player pool"
[ "$(field listed 0)" = 0 ] || fail "the club has players on the transfer list before any was listed"
click $list_action btn
sleep 0.3
# The wheel brings him into the last column. (A move with --sync to where
# the pointer stands would wait for ever: it moves once.)
# shellcheck disable=SC2046
xdotool mousemove --sync $(column 5)
while [ "$(field top 0)" -lt $((wanted - 5)) ]; do
    top=$(field top 0)
    xdotool click 5
    wait_until '[ "$(field top 0)" = $((top + 1)) ]' || fail "the wheel did not scroll the pool past player $top"
done
# shellcheck disable=SC2046
xdotool mousemove --sync $(column 6) click 1
wait_until '[ "$(dialog)" = lend-player ]' || fail "a click on the young back opened no transfer status"
sleep 0.5
# Unwilling, he agrees for a payment; willing, the row stands empty.
# shellcheck disable=SC2086
at $pay_amount
sleep 0.3
# shellcheck disable=SC2086
at $negotiable
wait_until '[ "$(dialog)" = - ]' || fail "\"price is basis for negotiations\" did not list him"
wait_until '[ "$(field listed 0)" = 1 ]' || fail "the club has $(field listed 0) players on the transfer list, not 1"

squad=$(field squad 0)
taken=$(field transfers 1)
# The week's report stops time on its way; other boxes are closed, and so
# is the question whether the club joins the bidding for its player, which
# leaves the fee to be negotiated.
end=$(deadline 120)
while before "$end"; do
    shown=$(dialog)
    [ "$shown" = transfer-negotiation ] && break
    if [ "$shown" != - ]; then
        xdotool key Escape
    elif [ "$(field running 0)" = 0 ]; then
        # The pointer may still stand on the button from the last week.
        xdotool mousemove 0 0
        click $start_week
    fi
    sleep 0.2
done
[ "$(dialog)" = transfer-negotiation ] || fail "no talks about the listed player were held within the week"
[ "$(field squad 0)" = "$squad" ] || fail "the squad changed before the talks"
# Time stands while the talks run.
money=$(field money 0)
talks_day=$(field date 0)
sleep 0.5
# shellcheck disable=SC2086
at $accept_offer
# The first line after the talks: time runs on at once.
for _ in $(seq 3000); do
    line=$(<"$trace")
    [[ "$line" == *" dialog - "* ]] && break
done
[[ "$line" == *" dialog - "* ]] || fail "\"accept offer\" did not end the talks"
echo "$line" > "$work/after"
after() { trace=$work/after field "$1" "${2:-0}"; }
[ "$(after squad)" = $((squad - 1)) ] || fail "the squad has $(after squad) players, not $((squad - 1))"
[ "$(after listed)" = 0 ] || fail "$(after listed) players of the club are still on the transfer list"
fee=$(($(after transfers 1) - taken))
[ "$fee" -gt 0 ] || fail "no fee was booked among the transfer fees taken"
# The line is mostly of the evening after, whose season-ticket sales only
# add to the money.
if [ "$(after date)" = "$talks_day" ]; then
    [ "$(after money)" = $((money + fee)) ] || fail "the club's money is $(after money), not $((money + fee))"
else
    [ "$(after money)" -ge $((money + fee)) ] || fail "the club's money is $(after money), below $((money + fee))"
fi
quit_program
echo "the young back was sold for $fee on $talks_day"
