#!/bin/bash
# The coaching skills screen in the real window, with a real pointer: in a
# new game at a club the manager group's "skills" shows the screen with
# "fan advertisement" bookable. Its button asks for a day; a free day of
# the meeting date books it, and the button turns grey, its one booking of
# the season taken; clicked again, it asks for no day. "change" of the
# first skill group opens the skill levels dialog in its level mode:
# "inactive" and OK leave the group "inactive" and "--", then "Lvl 1" and
# OK set it to work for level 1, "active" and "for lvl. 1". Each step is
# read back from the program's trace. Run under a virtual display:
# real-window-coaching-skills.sh <corvanta> <club>
set -u
program=$1
club=$2

# The manager group's bar button and its "skills"; the screen's buttons
# of "fan advertisement" and of the first group's "change".
readonly manager_group=13 skills=6
readonly fan_advertisement=0 first_change=8
# In a window of 1280 × 800 the meeting date stands in the middle: its
# cards of the next four days.
readonly day_cards=("640 300" "820 300" "520 525" "700 525")

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

# 1 while the engagement $1 (0-5) has bookings left, 0 once it is grey.
engagement() { field engagements "$1"; }
# The first group's status column, as "active for-lvl.-1".
first_group() { echo "$(field groups 0) $(field groups 1)"; }

# Option $1 of the skill levels dialog (0 "inactive", then the levels),
# clicked and taken with OK; the group's status column shows "$2".
choose_level() {
    local option want=$2
    click $first_change btn
    wait_until '[ "$(dialog)" = skill-levels ]' || fail "\"change\" opened no skill levels dialog"
    [ "$(field box 0)" = adjust-level ] || fail "\"change\" opened the skill levels dialog as '$(field box 0)'"
    sleep 0.3
    option=$(field options "$1")
    [ -n "$option" ] && [ "$option" != -1,-1 ] || fail "the skill levels dialog shows no option $1"
    # shellcheck disable=SC2046
    at $(echo "$option" | tr , ' ')
    sleep 0.3
    xdotool key Return
    wait_until '[ "$(dialog)" = - ]' || fail "OK did not close the skill levels dialog"
    wait_until '[ "$(first_group)" = "$want" ]' || fail "after option $1 the first group shows '$(first_group)', not '$want'"
}

start_at_club
click $manager_group
sleep 0.5
click $skills sub
wait_for "screen 11 running 0" || fail "\"skills\" did not lead to the coaching skills screen"
[ "$(engagement $fan_advertisement)" = 1 ] || fail "fan advertisement has no booking left in a new game"

click $fan_advertisement btn
wait_until '[ "$(dialog)" = meeting-date ]' || fail "fan advertisement asked for no day"
sleep 0.5
for ahead in 1 2 3 4; do
    [ "$(field meeting "$ahead")" != -1 ] && break
done
[ "$(field meeting "$ahead")" != -1 ] || fail "the meeting date offers none of the next four days"
# shellcheck disable=SC2086
at ${day_cards[ahead - 1]}
wait_until '[ "$(dialog)" = - ]' || fail "the free day $ahead ahead did not close the meeting date"
wait_until '[ "$(engagement $fan_advertisement)" = 0 ]' || fail "the booked fan advertisement did not turn grey"
for other in 1 2 3 4 5; do
    [ "$(engagement $other)" = 1 ] || fail "engagement $other turned grey with the fan advertisement"
done

sleep 0.5
click $fan_advertisement btn
sleep 1
[ "$(dialog)" = - ] || fail "the grey fan advertisement opened '$(dialog)'"

choose_level 0 "inactive --"
choose_level 1 "active for-lvl.-1"
quit_program
echo "fan advertisement was booked $ahead days ahead and turned grey, and the first group works for level 1"
