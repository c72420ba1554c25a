#!/bin/bash
# The live match day in the real window, with a real pointer: a save game
# standing just before the club's first match day (written by the
# match-day-save tool) is loaded from the start screen and time runs into
# the day; "auto" sets the lineup, the match overview is confirmed and the
# match starts; the match screen's bars and switches are clicked at their
# centres, "break" holds the clock and lets it go on, so does the quit box
# that Escape opens until it is cancelled, and the score and the
# report lines on the court are read back from the program's trace as the
# match is played; the league's table of the day stands in its panel and
# goes no further up than its top under the wheel. Hurried to its end, the
# match leaves the report page with its score and scorers, whose continue
# control leads to the day's figures: there the wheel and the bar move the
# match days, a click beside the controls stays and the continue control
# lets time run. Run under a virtual display:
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
readonly report_screen=5 figures_screen=6
readonly continue=0

value() { field "$1" 0; }
screen() { field screen 0; }
# The figures page's match days: its first row (the second "figure-list"
# of the trace: page, first row, rows).
days_first() { awk '{ n = 0; for (f = 1; f <= NF; ++f) if ($f == "figure-list" && ++n == 2) { print $(f + 2); exit } }' "$trace"; }
wheel() { xdotool mousemove --sync "$1" "$2" click "$3"; }
readonly wheel_up=4 wheel_down=5
read -r width height < <(xdotool getdisplaygeometry)

# The report page's continue control is clicked when the page stands with
# no box over it: a box that comes with the final whistle takes the click,
# and is closed first. A click lost to a loaded machine is given again
# while the page stands; any other screen than the figures fails.
leave_report_for_figures() {
    local shown box end
    end=$(deadline 60)
    while before "$end"; do
        read -r shown box < <(fields screen dialog)
        [ "$shown" = $figures_screen ] && return 0
        [ "$shown" = $report_screen ] || fail "the report page led to screen $shown, not to the figures"
        if [ "$box" != - ]; then
            xdotool key Escape
        else
            xdotool mousemove 0 0  # the pointer may stand on the control already
            click $continue ctl
        fi
        wait_until '[ "$(fields screen dialog)" != "$report_screen -" ]' 10
    done
    fail "the continue control of the report did not lead to the figures"
}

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

# The switches stand closer together than a double click's reach: the
# clicks are apart in time.
for switch in $penalties:penalties $details:details; do
    before=$(value "${switch##*:}")
    sleep 0.6
    click "${switch%%:*}" ctl
    wait_until '[ "$(value "${switch##*:}")" != "$before" ]' || fail "\"${switch##*:}\" did not switch"
done

sleep 0.6
click $pause ctl
wait_until '[ "$(value pause)" = 1 ]' || fail "\"break\" did not hold the match"
clock_stands 1 "during the break"
click $pause ctl
wait_until '[ "$(value pause)" = 0 ]' || fail "\"break\" did not let the match go on"
clock_moves "after the break"

escape_holds_the_match

# The league's table of the day, its heads and a line per club, in the
# panel below the results; the wheel turned up at its top leaves it there,
# turned down it moves a table longer than its 19 lines under the title.
# The table hands back its scroll range: its lines less the 18 that fit
# under the title but one.
range=$(field live-table 1)
lines=$((range + 18))
[ "$lines" -gt 2 ] || fail "no table of the day: $lines lines"
table_x=$((width * 13 / 16)) table_y=$((height * 3 / 4))
wheel $table_x $table_y $wheel_up
sleep 0.3
[ "$(field live-table 0)" = 0 ] || fail "the table went past its top to $(field live-table 0)"
wheel $table_x $table_y $wheel_down
moved=$((lines > 19 ? 1 : 0))
wait_until '[ "$(field live-table 0)" = $moved ]' || fail "the wheel moved the table of $lines lines to $(field live-table 0)"

# Lines come onto the court and goals onto the scoreboard.
end=$(deadline 60)
while before "$end"; do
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
leave_report_for_figures
sleep 0.5  # apart, so that the next click is no double click
# The match days stand at the day played; the wheel moves them over their
# bar, the bar's foot and top take them near their end and their start
# (a pixel of the bar is worth a few rows), and a click beside
# the controls stays on the page.
readonly days_bar=3
read -r bar_x bar_y < <(centre $days_bar ctl)
day_row=$(days_first)
wheel "$bar_x" "$bar_y" $wheel_down
wait_until '[ "$(days_first)" = $((day_row + 1)) ]' || fail "the wheel did not move the match days from $day_row"
wheel "$bar_x" "$bar_y" $wheel_up
wait_until '[ "$(days_first)" = "$day_row" ]' || fail "the wheel did not move the match days back"
bar_half=$((height / 31 * 15 / 2))
sleep 0.5
at "$bar_x" $((bar_y + bar_half - 2))
wait_until '[ "$(days_first)" -gt "$day_row" ]' || fail "the bar's foot did not move the match days"
sleep 0.5
at "$bar_x" $((bar_y - bar_half + 1))
wait_until '[ "$(days_first)" -le 2 ]' || fail "the bar's top did not bring the first rows: $(days_first)"
sleep 0.5
at $((width * 5 / 6)) $((height / 2))
sleep 0.5
[ "$(screen)" = $figures_screen ] || fail "a click beside the controls left the figures"
click $continue ctl
wait_until '[ "$(screen)" = 19 ] && [ "$(field running 0)" = 1 ]' || fail "the figures' continue control did not let time run"
quit_program
echo "the live match played in the real window; its report: $score with $scorers scorers"
