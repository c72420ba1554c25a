#!/bin/bash
# Players found in the real window, with a real pointer: in a new game at a
# club, the player pool's "planing" shows the club's agreed transfers and,
# on its other tab, the nation's. The finances group's sub-button "search
# player" opens the player search; "< 22" and "GK" are pressed and
# "search" lists the young goalkeepers of the world's leagues; a right
# click on the first shows his card; a double click on one of another
# club (refusals closed, the next row tried) asks for a day, and the talks
# start. The sub-button "search by club" walks to a club of the second
# nation, whose players are tried until talks start too. Time then runs
# until the first of the two talks opens on its day. Run under a virtual
# display: real-window-find-players.sh <corvanta> <club>
set -u
program=$1
club=$2

# The finances group's bar button, its sub-buttons for the player search,
# the search by club and the player pool's page, the pool's "planing"
# button and "start week". In a window of 1280 × 800 the dialogs stand in
# the middle: the planning's "nation" tab; the player search's "< 22",
# "GK", "search" and its result rows; the search by club's second nation,
# first league, second team, player rows and "negotiate"; the meeting
# date's cards of the next four days.
readonly finances=6 search_player=11 search_by_club=12 pool_page=6 planing=7 start_week=18
readonly nation_tab="721 226"
readonly under_22="651 130" goalkeeper="939 193" search="250 437" result_x=300 first_result_y=517 result_height=30
readonly second_nation="364 150" first_league="515 131" second_team="681 150"
readonly player_x=839 first_player_y=131 player_height=19 negotiate="265 706"
readonly day_cards=("640 300" "820 300" "520 525" "700 525")

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

dialog() { field dialog 0; }
at() { xdotool mousemove --sync "$1" "$2" click 1; }

# The day the talks are held once a free card of the meeting date is
# chosen, from tomorrow on; its "negotiations started" is closed. Prints
# the date.
choose_day() {
    local today ahead
    today=$(field date 0)
    for ahead in 1 2 3 4; do
        # shellcheck disable=SC2086
        at ${day_cards[ahead - 1]}
        sleep 0.3
        [ "$(dialog)" != meeting-date ] && break
    done
    [ "$(dialog)" = message ] || return 1
    xdotool key Return
    date -d "20${today:6:2}-${today:3:2}-${today:0:2} + $ahead day" +%d.%m.%y
}

start_at_club

# The planning on both tabs.
click $finances
wait_for "screen 7 running 0" || fail "the finances button did not lead to the year overview"
click $pool_page sub
wait_until '[ "$(field screen 0)" = 9 ]' || fail "the sub-button did not show the player pool"
sleep 0.5
click $planing btn
wait_until '[ "$(dialog)" = transfer-planning ]' || fail "\"planing\" opened no planning"
sleep 0.5
# shellcheck disable=SC2086
at $nation_tab
sleep 0.3
[ "$(dialog)" = transfer-planning ] || fail "the nation's tab closed the planning"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the planning"

# The player search: young goalkeepers, a card, talks.
click $search_player sub
wait_until '[ "$(dialog)" = player-search ]' || fail "the sub-button opened no player search"
sleep 0.5
# shellcheck disable=SC2086
at $under_22
# shellcheck disable=SC2086
at $goalkeeper
# shellcheck disable=SC2086
at $search
sleep 0.5
xdotool mousemove --sync $result_x $first_result_y click 3
wait_until '[ "$(dialog)" = player-card ]' || fail "a right click on the first result showed no card"
sleep 0.3
xdotool key Escape
wait_until '[ "$(dialog)" = player-search ]' || fail "the card did not close"
for row in 0 1 2 3 4 5 6 7; do
    xdotool mousemove --sync $result_x $((first_result_y + row * result_height)) click --repeat 2 --delay 60 1
    wait_until '[ "$(dialog)" != player-search ]' || continue  # the club's own player
    [ "$(dialog)" = meeting-date ] && break
    xdotool key Return
    wait_until '[ "$(dialog)" = player-search ]' || fail "the refusal on row $row did not close"
done
[ "$(dialog)" = meeting-date ] || fail "no young goalkeeper of another club asked for a day"
sleep 0.5
first_day=$(choose_day) || fail "the player search's talks did not start"
wait_until '[ "$(dialog)" = player-search ]' || fail "\"negotiations started\" did not close"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the player search"

# The search by club: a player of the second nation's first league.
click $search_by_club sub
wait_until '[ "$(dialog)" = club-search ]' || fail "the sub-button opened no search by club"
sleep 0.5
for where in "$second_nation" "$first_league" "$second_team"; do
    # shellcheck disable=SC2086
    at $where
    sleep 0.2
done
for row in $(seq 0 13); do
    at $player_x $((first_player_y + row * player_height))
    # shellcheck disable=SC2086
    at $negotiate
    wait_until '[ "$(dialog)" != club-search ]' || fail "\"negotiate\" did nothing on row $row"
    [ "$(dialog)" = meeting-date ] && break
    xdotool key Return
    wait_until '[ "$(dialog)" = club-search ]' || fail "the refusal on row $row did not close"
done
[ "$(dialog)" = meeting-date ] || fail "no player of the foreign club asked for a day"
sleep 0.5
second_day=$(choose_day) || fail "the search by club's talks did not start"
wait_until '[ "$(dialog)" = club-search ]' || fail "\"negotiations started\" did not close"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the search by club"

# Time runs until the first of the two talks opens; talks about the club's
# own players on the way are closed.
[ "$(field running 0)" = 0 ] && click $start_week
held=""
end=$(deadline 120)
while before "$end"; do
    shown=$(dialog)
    if [ "$shown" = transfer-negotiation ]; then
        today=$(field date 0)
        if [ "$today" = "$first_day" ] || [ "$today" = "$second_day" ]; then
            held=$today
            break
        fi
    fi
    [ "$shown" != - ] && escape_box
    [ "$shown" = - ] && [ "$(field running 0)" = 0 ] && click $start_week
    sleep 0.2
done
[ -n "$held" ] || fail "no talks opened on $first_day or $second_day"
xdotool key Escape
quit_program
echo "talks found by the player search ($first_day) and by club ($second_day); the first opened on $held"
