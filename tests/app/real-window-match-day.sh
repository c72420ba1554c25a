#!/bin/bash
# The live match day in the real window, with a real pointer: a save game
# standing just before the club's first match day (written by the
# match-day-save tool) is loaded from the start screen and time runs into
# the day; "auto" sets the lineup, the match overview is confirmed and the
# match starts; the match screen's bars and switches are clicked at their
# centres, "break" holds the clock and lets it go on, so does the quit box
# that Escape opens until it is cancelled, and the score and the
# report lines on the court are read back from the program's trace as the
# match is played. Hurried to its end, the match leaves the report page
# with its score and scorers, whose continue control leads to the day's
# figures and theirs lets time run. Run under a virtual display:
# real-window-match-day.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

readonly auto=7
readonly start_match=3
readonly speed=2 events=3 text_speed=4 penalties=5 details=6 pause=7
readonly report_screen=5 figures_screen=6
readonly continue=0

match() { field match "$1"; }  # 0 home goals, 1 away goals, 3 clock, 5 lines, ...
value() { awk -v label="$1" '{ for (f = 1; f <= NF; ++f) if ($f == label) { print $(f + 1); exit } }' "$trace"; }
screen() { field screen 0; }
waits_for_user() { [ "$(field running 0)" = 1 ] && [ "$(screen)" = 1 ]; }

"$saver" --club "$club" --out "$save" || fail "no save game before the club's match day"

start_program
wait_for "screen 0 running 0" || fail "the start screen did not come up"
focus_window
load_first_listed_game
wait_for "screen 1 running 0" || fail "the saved game did not come up on the lineup screen"

# Time runs into the match day; the question about an empty training week
# is closed, so that time runs unplanned.
click 18
for _ in $(seq 100); do
    waits_for_user && break
    [ "$(value dialog)" != "-" ] && xdotool key Escape
    sleep 0.1
done
waits_for_user || fail "the club's match day did not come"
echo "the club's match day: $(value date)"

click $auto btn
sleep 0.3
click $start_match ctl
# The match overview is confirmed (and an incomplete lineup played all the same).
overview=0
for _ in $(seq 100); do
    [ "$(screen)" = 4 ] && break
    if [ "$(value dialog)" != "-" ]; then
        [ "$(value dialog)" = "match-overview" ] && overview=1
        xdotool key Return
    fi
    sleep 0.1
done
[ "$(screen)" = 4 ] || fail "the match did not start"
[ "$overview" = 1 ] || fail "no match overview came before the kick-off"

# The bars set what the click's place along them says: at the centre
# half of their range (the pause for a line falls from 30 to the right).
click $speed ctl
wait_until '[ "$(value speed)" -ge 29 ] && [ "$(value speed)" -le 30 ]' || fail "the speed bar set $(value speed)"
click $events ctl
wait_until '[ "$(value events)" -ge 126 ] && [ "$(value events)" -le 127 ]' || fail "the events bar set $(value events)"
click $text_speed ctl
wait_until '[ "$(value text)" -ge 14 ] && [ "$(value text)" -le 15 ]' || fail "the text-speed bar set $(value text)"

for switch in $penalties:penalties $details:details; do
    before=$(value "${switch##*:}")
    click "${switch%%:*}" ctl
    wait_until '[ "$(value "${switch##*:}")" != "$before" ]' || fail "\"${switch##*:}\" did not switch"
done

# The match clock stands for $1 seconds; it fails with "the clock ran on $2".
clock_stands() {
    held=$(match 3)
    sleep "$1"
    [ "$(match 3)" = "$held" ] || fail "the clock ran on $2"
}
# The clock moves on from where it stood; it fails with "the clock stood
# still $1". A line held on the court stops the clock for the text-speed's
# ticks, and several may be waiting.
clock_moves() {
    for _ in $(seq 200); do
        [ "$(match 3)" != "$held" ] && return
        sleep 0.1
    done
    fail "the clock stood still $1"
}

click $pause ctl
wait_until '[ "$(value pause)" = 1 ]' || fail "\"break\" did not hold the match"
clock_stands 1 "during the break"
click $pause ctl
wait_until '[ "$(value pause)" = 0 ]' || fail "\"break\" did not let the match go on"
clock_moves "after the break"

# Escape asks whether to quit; while the box is up the match stands, and
# cancelled it goes on.
xdotool key Escape
wait_until '[ "$(value dialog)" != "-" ]' || fail "Escape opened no box over the live match"
clock_stands 1.5 "behind the quit box"
xdotool key Escape
wait_until '[ "$(value dialog)" = "-" ]' || fail "Escape did not close the quit box"
clock_moves "after the quit box"

# Lines come onto the court and goals onto the scoreboard.
for _ in $(seq 200); do
    [ "$(match 5)" -gt 0 ] && [ $(($(match 0) + $(match 1))) -gt 0 ] && break
    sleep 0.1
done
[ "$(match 5)" -gt 0 ] || fail "no report line came onto the court"
[ $(($(match 0) + $(match 1))) -gt 0 ] || fail "the score did not change"

# Hurried to the final whistle (fastest play, no pause for a line), with
# the match started again after each break.
# The clicks stand apart, so that the second is not taken for a double click.
at=($(centre $speed ctl))
xdotool mousemove --sync $((at[0] * 2 - 8)) "${at[1]}" click 1  # near the speed bar's right end
wait_until '[ "$(value speed)" -ge 55 ]' || fail "the speed bar set $(value speed)"
sleep 0.5
at=($(centre $text_speed ctl))
xdotool mousemove --sync $((at[0] * 2 - 8)) "${at[1]}" click 1  # near the text-speed bar's right end
wait_until '[ "$(value text)" = 0 ]' || fail "the text-speed bar set $(value text)"
for _ in $(seq 600); do
    [ "$(screen)" = $report_screen ] && break
    waits_for_user && click $start_match ctl
    sleep 0.1
done
[ "$(screen)" = $report_screen ] || fail "the report page did not follow the final whistle"
score="$(field report 0) : $(field report 1)"
scorers=$(field scorers 0)
goals=$(($(field report 0) + $(field report 1)))
[ "$goals" -gt 0 ] || fail "the report page shows $score"
[ "$scorers" -gt 0 ] || fail "the report page shows no scorer for $score"
# The report and the figures after it show where the game goes on.
click $continue ctl
wait_until '[ "$(screen)" = $figures_screen ]' || fail "the continue control of the report did not lead to the figures"
sleep 0.5  # apart, so that the next click is no double click
click $continue ctl
wait_until '[ "$(screen)" = 19 ] && [ "$(field running 0)" = 1 ]' || fail "the figures' continue control did not let time run"
quit_program
echo "the live match played in the real window; its report: $score with $scorers scorers"
