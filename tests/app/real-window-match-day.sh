#!/bin/bash
# The live match day in the real window, with a real pointer: from a new
# game at a club time runs to the club's first match day (days of other
# matches are shown live too, and hurried by the speed bar), "auto" sets
# the lineup and the match starts; the match screen's bars and switches are
# clicked at their centres, "break" holds the clock and lets it go on, and
# the score and the report lines on the court are read back from the
# program's trace as the match is played. Run under a virtual display:
# real-window-match-day.sh <corvanta> <club>
set -u
program=$1
club=$2
work=$(mktemp -d)
trace=$work/trace
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

readonly auto=7
readonly start_match=3
readonly speed=2 events=3 text_speed=4 penalties=5 details=6 pause=7

match() { field match "$1"; }  # 0 home goals, 1 away goals, 3 clock, 5 lines, ...
value() { awk -v label="$1" '{ for (f = 1; f <= NF; ++f) if ($f == label) { print $(f + 1); exit } }' "$trace"; }
screen() { field screen 0; }

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy CORVANTA_TRACE=$trace "$program" --club "$club" &
pid=$!
wait_for "screen 1 running 0" || fail "the game did not come up on the lineup screen"
sleep 7  # the start picture in the middle goes by itself
window=$(xdotool search --sync --name Corvanta | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null

click 18
if ! wait_for "screen 19 running 1"; then
    xdotool key Escape  # the week has no training: play it unplanned
    wait_for "screen 19 running 1" || fail "time did not run"
fi

# Boxes of the running game are closed (the question about an empty
# training week too, so that time runs unplanned); a day of other matches
# is hurried along at the speed bar's right end.
hurried=0
for _ in $(seq 400); do
    # The match day holds the lineup screen with time stopped; a passing
    # picture of it is not yet the day.
    if [ "$(field running 0)" = 1 ] && [ "$(screen)" = 1 ]; then
        sleep 0.5
        [ "$(field running 0)" = 1 ] && [ "$(screen)" = 1 ] && break
    fi
    if [ "$(value dialog)" != "-" ]; then
        xdotool key Escape
    elif [ "$(screen)" = 4 ] && [ "$(value speed)" -lt 50 ]; then
        at=($(centre $speed ctl))
        xdotool mousemove --sync $((at[0] * 2 - 8)) "${at[1]}" click 1  # near the bar's right end
        hurried=1
    elif [ "$(field running 0)" = 0 ]; then
        click 18  # after a day's results time runs on
    fi
    sleep 0.1
done
[ "$(screen)" = 1 ] && [ "$(field running 0)" = 1 ] || fail "the club's match day did not come"
echo "the club's match day: $(value date)"

click $auto btn
sleep 0.3
click $start_match ctl
if ! wait_until '[ "$(screen)" = 4 ]'; then
    xdotool key Return  # an incomplete lineup: start the game all the same
    wait_until '[ "$(screen)" = 4 ]' || fail "the match did not start"
fi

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

click $pause ctl
wait_until '[ "$(value pause)" = 1 ]' || fail "\"break\" did not hold the match"
held=$(match 3)
sleep 1
[ "$(match 3)" = "$held" ] || fail "the clock ran on during the break"
click $pause ctl
wait_until '[ "$(value pause)" = 0 ]' || fail "\"break\" did not let the match go on"
wait_until '[ "$(match 3)" != "$held" ]' || fail "the clock stood still after the break"

# Lines come onto the court and goals onto the scoreboard.
for _ in $(seq 200); do
    [ "$(match 5)" -gt 0 ] && [ $(($(match 0) + $(match 1))) -gt 0 ] && break
    sleep 0.1
done
[ "$(match 5)" -gt 0 ] || fail "no report line came onto the court"
[ $(($(match 0) + $(match 1))) -gt 0 ] || fail "the score did not change"
quit_program
echo "the live match played in the real window (days of other matches hurried: $hurried)"
