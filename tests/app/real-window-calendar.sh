#!/bin/bash
# A commitment booked on the calendar in the real window, with a real
# pointer: in a new game the manager group's "calendar" shows the month of
# the game date with the commitment cards of the "PR" group, the press
# conference first. Its variant button turns cheap into appropriate, and the
# card shows twice the cost. Its card dragged onto a day three days ahead
# books it there: the diary holds a press conference on that day, a booking
# fewer is left and the club's money has paid the cost. Dragged again onto
# the same day, the box says there is no time for it; dragged onto a past
# day, nothing is booked. Time then runs to the booked day, where the press
# conference is held: its box tells whether it was successful, and the
# news line under the status panel's calendar follows in its colour. Each
# step is read back from the program's trace. The display is 1024 x 768:
# first August, the league's first match days in view, shows every day's
# row whole, its label clear of the day and the weekday.
# Run under a virtual display:
# real-window-calendar.sh <corvanta> <club>
set -u
program=$1
club=$2

# The manager group's bar button and its "calendar".
readonly manager_group=13 calendar=4
readonly press_conference=15 days_ahead=3 days_back=2

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

# The first card's commitment, variant, cost and bookings left.
commitment() { field commitments 0; }
variant() { field commitments 1; }
cost() { field commitments 2; }
left() { field commitments 3; }
money() { field money 0; }
# The diary's kind on day $1 of the shown month.
diary_on() { field diary $(($1 - 1)); }
# The middle of the list's row of day $1 of the shown month.
day_row() {
    local top bottom days
    top=$(field list 1)
    bottom=$(field list 3)
    days=$(awk '{ for (f = 1; f <= NF; ++f) if ($f == "diary") { n = 0; for (g = f + 1; g <= NF && $g != "money"; ++g) ++n; print n; exit } }' "$trace")
    echo "$(( ($(field list 0) + $(field list 2)) / 2 )) $((top + (2 * $1 - 1) * (bottom - top) / (2 * days)))"
}
card_centre() { field commitment-cards 0 | tr , ' '; }

start_at_club
click $manager_group
sleep 0.5
click $calendar sub
wait_for "screen 14 running 0" || fail "\"calendar\" did not show the calendar"
wait_until '[ "$(card_centre)" != "-1 -1" ]' || fail "the calendar drew no commitment card"

# The month buttons run from July; the second is August.
click 1 btn
wait_until '[ "$(field calendar 0)" = 8 ]' || fail "the month button did not show August"
wait_until '[ "$(field day-rows 0)" != - ]' || fail "the trace names no day rows"
read -r labels cuts overlaps <<< "$(field day-rows 0) $(field day-rows 1) $(field day-rows 2)"
[ "$labels" -gt 0 ] || fail "no day of August shows a label"
[ "$cuts" = 0 ] || fail "$cuts texts of August's rows are cut"
[ "$overlaps" = 0 ] || fail "$overlaps texts of August's rows are drawn over another of their row"
month=$((10#$(field date 0 | cut -c4-5)))
click $(((month + 5) % 12)) btn
wait_until '[ "$(field calendar 0)" = $month ]' || fail "the month button did not show month $month again"

today=$(field date 0)
day=$((10#${today:0:2}))
[ "$(field calendar 0)" = $((10#${today:3:2})) ] || fail "the calendar shows month $(field calendar 0) on $today"
[ "$(commitment)" = 0 ] || fail "the first card shows commitment $(commitment), not the press conference"
[ "$(variant)" = 0 ] || fail "the press conference starts at variant $(variant), not cheap"
cheap=$(cost)
before=$(money)
bookings=$(left)
[ "$bookings" -gt 1 ] || fail "the press conference has $bookings bookings left"

click 0 variant-buttons
wait_until '[ "$(variant)" = 1 ]' || fail "the variant button did not turn cheap into appropriate"
[ "$(cost)" = $((2 * cheap)) ] || fail "the appropriate press conference costs $(cost), not twice $cheap"
appropriate=$(cost)

target=$((day + days_ahead))
[ "$(diary_on $target)" = - ] || fail "day $target of the month is taken before the drop"
drag "$(card_centre)" "$(day_row $target)"
wait_until '[ "$(diary_on $target)" = $press_conference ]' || fail "the drop on day $target booked no press conference: $(diary_on $target)"
[ "$(left)" = $((bookings - 1)) ] || fail "$(left) bookings are left, not $((bookings - 1))"
[ "$(money)" = $((before - appropriate)) ] || fail "the money went from $before to $(money), not by $appropriate"

# The same day again: the box tells there is no time for it.
drag "$(card_centre)" "$(day_row $target)"
wait_until '[ "$(dialog)" = message ]' || fail "a drop on a taken day showed no box"
[ "$(field box 0)" = no-appointment-possible ] || fail "the box says $(field box 0)"
[ "$(field says 0)" = "It-isn't-enough-time-for-that-appointment." ] || fail "the box says $(field says 0)"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the box"
[ "$(left)" = $((bookings - 1)) ] && [ "$(money)" = $((before - appropriate)) ] || fail "the refused drop changed the bookings or the money"

past=$((day - days_back))
drag "$(card_centre)" "$(day_row $past)"
sleep 0.5
[ "$(diary_on $past)" = - ] || fail "the drop on the past day $past booked kind $(diary_on $past)"
[ "$(dialog)" = - ] || fail "the drop on a past day showed a box"
[ "$(left)" = $((bookings - 1)) ] && [ "$(money)" = $((before - appropriate)) ] || fail "the drop on a past day changed the bookings or the money"

# Time runs to the booked day; the boxes on the way (the question about an
# unplanned training week among them) are closed.
held=$(printf '%02d%s' "$target" "${today:2}")
run_until_dialog message 'press-conference-*'
case "$(field box 0)" in
    press-conference-successfully) colour=004000 ;;
    press-conference-not-successfully) colour=000040 ;;
    *) fail "no press conference was held" ;;
esac
[ "$(field date 0)" = "$held" ] || fail "the press conference was held on $(field date 0), not on $held"
outcome=$(field box 0)
xdotool key Escape
wait_until '[ "$(field news 2)" = "$outcome" ]' || fail "the news say $(field news 2), not $outcome"
[ "$(field news 1)" = $colour ] || fail "the news line is in colour $(field news 1), not $colour"
quit_program
echo "August showed $labels labelled days at 1024x768, none cut or drawn over another text of its row;"
echo "the appropriate press conference was booked on day $target for $appropriate, a taken day was refused with its box, a past day booked nothing, and on $held it ended: $outcome"
