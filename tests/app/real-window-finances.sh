#!/bin/bash
# The club finances in the real window, with a real pointer and keyboard,
# from save games written by the match-day-save tool and loaded from the
# start screen. With the next match away, the year overview's "spectators"
# row opens the spectators page, its bench fee's "change" opens the value
# entry, the plus of the hundreds raises the fee by 100 euros and Return
# takes it; the "merchandise" row's page buys 100 jerseys through "buy";
# the "players salaries" row's list turns under the wheel and a right click
# on it shows a player's card. With the next match at home the grey
# "change" answers with the refusal box and the fee stays. On the eve of
# the season's last day time runs into the season's end: the "tax payment"
# box, then the season's figures, whose OK picture lets the season change
# and time go on into July. Each
# step is read back from the program's trace. Run under a virtual display:
# real-window-finances.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The finances group's bar button and the year overview's rows. In a
# window of 1280 × 800 the dialogs stand in the middle: the spectators
# page's bench fee "change", the merchandise page's "buy", the salary
# list's middle and the value entry's plus of the hundreds, here.
readonly finances=6 spectators_row=2 merchandise_row=4 salaries_row=6 start_week=18
readonly bench_change="932 525" buy="932 621" salary_list="604 470" plus_hundreds="784 373"
# The season calculation's OK picture.
readonly calculation_ok="960 668"

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

box() { field box 0; }

# Loads the save game, written with the saver's options, on the lineup screen.
save_and_load() {
    "$saver" --club "$club" --out "$save" "$@" || fail "no save game with $*"
    start_from_save
}

# Opens the year overview's row on its page of the club finances.
open_page() {
    click $finances
    wait_for "screen 7 running 0" || fail "the finances button did not lead to the year overview"
    click "$1" btn
    wait_until '[ "$(dialog)" = club-finances ]' || fail "row $1 opened no club finances"
    sleep 0.5
}

close_page() {
    xdotool key Escape
    wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the club finances"
}

# Clicks at a point and waits for the dialog it opens.
click_at() {
    # shellcheck disable=SC2086
    xdotool mousemove --sync $1 click "${3:-1}"
    wait_until "[ \"\$(dialog)\" = $2 ]" || fail "the click at $1 opened no $2"
    sleep 0.5
}

# The button at $1 opens the value entry, whose hundreds' plus and Return
# add a hundred (a hundred euros to a price); the page then closes.
raise_by_a_hundred() {
    click_at "$1" change-value
    # shellcheck disable=SC2086
    xdotool mousemove --sync $plus_hundreds click 1
    sleep 0.5
    xdotool key Return
    wait_until '[ "$(dialog)" = club-finances ]' || fail "Return did not close the value entry"
    close_page
}

save_and_load --next-match away
[ "$(field away 0)" = 1 ] || fail "the club's next match is not away"
bench=$(field fees 0)
open_page $spectators_row
raise_by_a_hundred "$bench_change"
[ "$(field fees 0)" = $((bench + 10000)) ] || fail "the bench fee is $(field fees 0), not $((bench + 10000))"

jerseys=$(field jerseys 0)
costs=$(field jerseys 1)
open_page $merchandise_row
raise_by_a_hundred "$buy"
[ "$(field jerseys 0)" = $((jerseys + 100)) ] || fail "the stock holds $(field jerseys 0) jerseys, not $((jerseys + 100))"
[ "$(field jerseys 1)" -gt "$costs" ] || fail "the merchandise costs stayed at $costs"

open_page $salaries_row
# shellcheck disable=SC2086
xdotool mousemove --sync $salary_list click 5 click 5
sleep 0.3
click_at "$salary_list" player-card 3
xdotool key Escape
wait_until '[ "$(dialog)" = club-finances ]' || fail "Escape did not close the player's card"
close_page
quit_program

save_and_load --next-match home
[ "$(field away 0)" = 0 ] || fail "the club's next match is not at home"
bench=$(field fees 0)
open_page $spectators_row
click_at "$bench_change" message
[ "$(box)" = bench-admission-fee-changement ] || fail "the grey button answered with '$(box)'"
xdotool key Return
wait_until '[ "$(dialog)" = club-finances ]' || fail "Return did not close the refusal"
close_page
[ "$(field fees 0)" = "$bench" ] || fail "the refused bench fee moved from $bench to $(field fees 0)"
quit_program

save_and_load --before-season-end
click $start_week
# Boxes of the last days (a week without training is played unplanned,
# news of the season) are closed with Escape until the tax comes: the box
# and the dialog are read from one look at the trace, and each box is
# gone from it before the next Escape, so that none meets the tax's.
end=$(deadline 60)
while before "$end"; do
    shown=($(fields box dialog))
    [ "${shown[0]}" = tax-payment ] && break
    [ "${shown[1]}" != - ] && escape_box
    sleep 0.2
done
[ "$(box)" = tax-payment ] || fail "no tax payment box came at the season's end"
xdotool key Return
wait_until '[ "$(dialog)" = season-calculation ]' || fail "the season's figures did not follow the tax"
figures="figures-and-calculation-${club// /-}"
[ "$(box)" = "$figures" ] || fail "the calculation came as '$(box)'"
sleep 0.5
# shellcheck disable=SC2086
xdotool mousemove --sync $calculation_ok click 1
wait_until '[ "$(box)" != "$figures" ]' || fail "the OK picture did not close the figures"
# The season changes on: its boxes are closed until July has come.
end=$(deadline 60)
while before "$end"; do
    [[ "$(field date 0)" == ??.07.* ]] && break
    [ "$(dialog)" != - ] && xdotool key Escape
    sleep 0.5
done
[[ "$(field date 0)" == ??.07.* ]] || fail "time did not go on into the new season but stands at $(field date 0)"
quit_program
echo "fees, jerseys and salaries were handled on the club finances pages, and the season ended with its tax and figures"
