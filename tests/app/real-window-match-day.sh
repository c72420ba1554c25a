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
readonly events=3 penalties=5 details=6 pause=7
readonly figures_screen=6
readonly continue=0

value() { field "$1" 0; }
screen() { field screen 0; }

"$saver" --club "$club" --out "$save" || fail "no save game before the club's match day"

start_from_save
# Time runs into the match day, unplanned.
run_to_user_match
echo "the club's match day: $(value date)"

click $auto btn
sleep 0.3
kick_off

# The bars set what the click's place along them says: at the centre
# half of their range (the pause for a line falls from 30 to the right).
click $speed_control ctl
wait_until '[ "$(value speed)" -ge 29 ] && [ "$(value speed)" -le 30 ]' || fail "the speed bar set $(value speed)"
click $events ctl
wait_until '[ "$(value events)" -ge 126 ] && [ "$(value events)" -le 127 ]' || fail "the events bar set $(value events)"
click $text_speed_control ctl
wait_until '[ "$(value text)" -ge 14 ] && [ "$(value text)" -le 15 ]' || fail "the text-speed bar set $(value text)"

for switch in $penalties:penalties $details:details; do
    before=$(value "${switch##*:}")
    click "${switch%%:*}" ctl
    wait_until '[ "$(value "${switch##*:}")" != "$before" ]' || fail "\"${switch##*:}\" did not switch"
done

click $pause ctl
wait_until '[ "$(value pause)" = 1 ]' || fail "\"break\" did not hold the match"
clock_stands 1 "during the break"
click $pause ctl
wait_until '[ "$(value pause)" = 0 ]' || fail "\"break\" did not let the match go on"
clock_moves "after the break"

escape_holds_the_match

# Lines come onto the court and goals onto the scoreboard.
for _ in $(seq 200); do
    [ "$(value lines)" -gt 0 ] && [ $(($(field match 0) + $(field match 1))) -gt 0 ] && break
    sleep 0.1
done
[ "$(value lines)" -gt 0 ] || fail "no report line came onto the court"
[ $(($(field match 0) + $(field match 1))) -gt 0 ] || fail "the score did not change"

# Hurried to the final whistle, with the match started again after each
# break.
hurry_the_match
play_to_the_report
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
