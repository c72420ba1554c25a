#!/bin/bash
# The information on the manager's nation at the change of season, in the
# real window with a real pointer: a game played to late June (written by
# the match-day-save tool), so that the champion and the cup winner have
# won their titles, is loaded from the start screen and time runs into the
# new season, every other box of the season's change closed with Escape. The nation information shows the champion and the cup winner
# with their trophies; a click on a cup lists its participants, the wheel
# over them scrolls them when there are more than its three rows, and OK
# lets the days go on. Each step is read back from the program's trace.
# Run under a virtual display:
# real-window-nation-info.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

readonly start_week=18  # the navigation's index of "start week"
readonly shown_rows=3  # of the participants' list

"$saver" --club "$club" --out "$save" --late-june-talk 1 || fail "no save game in late June"

start_from_save
focus_window 2
loaded=$(field date 0)
[ "${loaded:3:2}" = 06 ] || fail "the saved game stands on $loaded, not in June"

run_until_dialog nation-information "information-*"
shown_on=$(field date 0)
[ "${shown_on:0:5}" = 30.06 ] || fail "the nation information came on $shown_on, not on 30 June"
champion=$(field nation-trophies 0)
cup_winner=$(field nation-trophies 1)
[ "$champion" -ge 1 ] || fail "the champion shows $champion trophies"
[ "$cup_winner" -ge 1 ] || fail "the cup winner shows $cup_winner trophies"

# Each cup row in turn: the one with the most participants stays listed.
best_row=-1 most=0
for row in 0 1 2 3; do
    [ "$(field nation-cups $row)" = -1,-1 ] && continue
    # shellcheck disable=SC2046
    at $(field nation-cups $row | tr , ' ')
    sleep 0.3
    count=$(field nation-participants 0)
    if [ "$count" -gt "$most" ]; then
        best_row=$row most=$count
    fi
done
[ "$best_row" -ge 0 ] || fail "no cup of the continent lists a participant of the nation"
# shellcheck disable=SC2046
at $(field nation-cups $best_row | tr , ' ')
wait_until "[ \"\$(field nation-participants 0)\" = $most ]" ||
    fail "a click on cup row $best_row did not list its $most participants"

# One notch toward the user scrolls a row down where there are more than
# the list shows; back up to the first.
# shellcheck disable=SC2046
xdotool mousemove --sync $(field nation-list 0 | tr , ' ') click 5
if [ "$most" -gt $shown_rows ]; then
    wait_until '[ "$(field nation-participants 1)" = 1 ]' || fail "the wheel did not scroll the $most participants"
    xdotool click 4
    wait_until '[ "$(field nation-participants 1)" = 0 ]' || fail "the wheel did not scroll back to the first participant"
    scrolled="scrolled its $most participants"
else
    sleep 0.3
    [ "$(field nation-participants 1)" = 0 ] || fail "the wheel scrolled $most participants that all show"
    scrolled="kept its $most participants, which all show, in place"
fi

# shellcheck disable=SC2046
at $(field nation-ok 0 | tr , ' ')
wait_until '[ "$(dialog)" != nation-information ]' || fail "OK did not close the nation information"
end=$(deadline 60)
while before "$end"; do
    [ "$(field date 0)" != "$shown_on" ] && break
    shown=$(dialog)
    [ "$shown" = nation-information ] && fail "the nation information came again"
    if [ "$shown" != - ]; then
        xdotool key Escape
    elif [ "$(field running 0)" = 0 ]; then
        xdotool mousemove 0 0
        click $start_week
    fi
    sleep 0.1
done
[ "$(field date 0)" != "$shown_on" ] || fail "the days did not go on after the nation information"
quit_program
echo "the nation information on $shown_on showed $champion and $cup_winner trophies, listed a cup's participants, $scrolled and let the days go on"
