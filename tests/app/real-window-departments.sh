#!/bin/bash
# The club's departments in the real window, with a real pointer and
# keyboard, in a new game at the club on its first day, a Monday. The
# year overview's "employees" row opens the employees page, whose "search
# coach" opens the staff search; a click picks its first candidate, OK
# opens the talks and Return agrees: the coach stands at the club and his
# first season's costs are booked. The lineup screen's "youth division"
# opens the youth teams: a click on a youth player of 17 asks to keep him,
# Return keeps him for a yearly amount; a second click offers the trial,
# Return takes it and he stands in the squad. The "youth team" row's page raises the subsidy by a
# plus of the value entry and Return. Each step is read back from the
# program's trace. Run under a virtual display:
# real-window-departments.sh <corvanta> <club>
set -u
program=$1
club=$2

# The finances group's bar button and the year overview's rows; the lineup
# group's "youth division" sub-button. In a window of 1280 × 800 the dialogs
# stand in the middle: the employees page's "search coach", the staff
# search's first row and OK picture, the youth dialog's rows of the u17
# and the youth page's "increase amount", and the value entry's plus of
# its first group, here.
readonly finances=6 employees_row=8 youth_row=10 youth_division=8
readonly search_coach="382 205" first_candidate="640 241" search_ok="900 604"
readonly u17_rows="620,214 620,239 620,264" increase_amount="562 287" first_plus="784 373"

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

dialog() { field dialog 0; }

# Opens the year overview's row on its page of the club finances.
open_page() {
    click $finances
    wait_for "screen 7 running 0" || fail "the finances button did not lead to the year overview"
    click "$1" btn
    wait_until '[ "$(dialog)" = club-finances ]' || fail "row $1 opened no club finances"
    sleep 0.5
}

# Clicks at a point and waits for the dialog it opens.
click_at() {
    # shellcheck disable=SC2086
    xdotool mousemove --sync $1 click 1
    wait_until "[ \"\$(dialog)\" = $2 ]" || fail "the click at $1 opened no $2"
    sleep 0.5
}

# Return ends the box or dialog on top and waits for the one below.
answer_return() {
    xdotool key Return
    wait_until "[ \"\$(dialog)\" = $1 ]" || fail "Return did not lead back to $1"
    sleep 0.3
}

start_at_club
coach=$(field coach 0)
costs=$(field coach 1)
open_page $employees_row
click_at "$search_coach" staff-search
# shellcheck disable=SC2086
xdotool mousemove --sync $first_candidate click 1
sleep 0.3
click_at "$search_ok" contract-offer
answer_return club-finances
wait_until '[ "$(field coach 0)" != "$coach" ]' || fail "no coach signed"
[ "$(field coach 1)" = "$costs" ] || fail "a club without a coach under contract paid $(field coach 1) compensation"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the club finances"

click 0
wait_for "screen 1 running 0" || fail "the team button did not lead to the lineup screen"
squad=$(field squad 0)
youth=$(field youth 0)
click $youth_division sub
wait_until '[ "$(dialog)" = youth-and-amateur-teams ]' || fail "youth division opened no youth teams"
sleep 0.5
booked=$(field youth 1)
adults=$(field youth 2)
# A youth player of 17 by the season may still be 16, and a division row
# may be empty: the rows of the u17 are tried in turn, each kept first,
# until one is taken on trial. The club's youth differs from game to game:
# with nobody in the u17 rows there is no one to keep.
kept=0
for at in $u17_rows; do
    # shellcheck disable=SC2086
    xdotool mousemove --sync ${at/,/ } click 1
    wait_until '[ "$(dialog)" = message ]' || continue
    answer_return youth-and-amateur-teams
    kept=1
    # shellcheck disable=SC2086
    xdotool mousemove --sync ${at/,/ } click 1
    wait_until '[ "$(dialog)" = message ]' || fail "the second click at $at opened no message"
    answer_return youth-and-amateur-teams
    # The dialog comes back before its new paint: a trial shows once the
    # youth has one player less, a refused one never.
    wait_until '[ "$(field youth 0)" != "$youth" ]' && break
done
[ "$kept" = 1 ] || [ "$adults" = 0 ] || fail "no row of the u17 answered, with $adults youth players of 17"
[ "$kept" = 0 ] || wait_until '[ "$(field youth 1)" -gt "$booked" ]' || fail "keeping a youth player booked nothing: youth costs $(field youth 1) after $booked, $(field youth 0) youth players, dialog $(dialog)"
booked=$(field youth 1)
if [ "$adults" -gt 0 ]; then
    wait_until '[ "$(field youth 0)" = $((youth - 1)) ]' || fail "the youth holds $(field youth 0) players, not $((youth - 1))"
    wait_until '[ "$(field squad 0)" = $((squad + 1)) ]' || fail "the squad holds $(field squad 0) players, not $((squad + 1))"
fi
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the youth teams"

open_page $youth_row
click_at "$increase_amount" change-value
# shellcheck disable=SC2086
xdotool mousemove --sync $first_plus click 1
sleep 0.5
answer_return club-finances
wait_until '[ "$(field youth 1)" -gt "$booked" ]' || fail "the youth costs stayed at $booked"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the club finances"
quit_program
