#!/bin/bash
# The match options set on the live match are the saved game's, in the real
# window with a real pointer: a save game standing just before the club's
# first match day (written by the match-day-save tool) is loaded, time runs
# into the day and the match starts; on the match screen the events bar is
# set at its centre, "show penalties" switched off and the match hurried at
# the speed bar's right end. After the match time runs to the weekly report,
# the game is saved through the game menu and the program quits; started
# again, the loaded game has the speed, the events and the penalties the
# match left. Run under a virtual display:
# real-window-match-options-saved.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save
name=$(basename "$save" .ksv)

readonly auto=7 events=3 penalties=5
readonly report_screen=5 figures_screen=6 continue=0

# The options kept between match days: "S0 S1 E X", the speeds of days
# without and with the user's match, the events' chance and the penalties.
options() { awk '{ for (f = 1; f <= NF; ++f) if ($f == "match-options") { print $(f + 1), $(f + 2), $(f + 3), $(f + 4); exit } }' "$trace"; }

"$saver" --club "$club" --out "$save" || fail "no save game before the club's match day"
start_from_save
# The game is saved again under the same name once the match is over.
rm -f "$save"
run_to_user_match
click $auto btn
sleep 0.3
kick_off

click $events ctl
wait_until '[ "$(field events 0)" -ge 126 ] && [ "$(field events 0)" -le 127 ]' || fail "the events bar set $(field events 0)"
sleep 0.5
click $penalties ctl
wait_until '[ "$(field penalties 0)" = 0 ]' || fail "\"show penalties\" did not switch off"
sleep 0.5
hurry_the_match
set_on_match=$(options)
read -r _ speed events_chance shown <<< "$set_on_match"
[ "$speed" -ge 55 ] && [ "$events_chance" -ge 126 ] && [ "$shown" = 0 ] ||
    fail "the match screen left the options $set_on_match"

# The match to its end; the report and the day's figures let time run on,
# up to the weekly report, which stops it.
play_to_the_report
end=$(deadline 120)
while before "$end"; do
    case "$(field screen 0):$(field running 0)" in
        $report_screen:1 | $figures_screen:1) click $continue ctl; sleep 0.5 ;;
        *:0) [ "$(dialog)" = - ] && break ;;
    esac
    [ "$(dialog)" != - ] && xdotool key Escape
    sleep 0.2
done
[ "$(field running 0)" = 0 ] || fail "time did not stop after the match day"

save_from_game_menu "$name" "$save"
saved=$(options)
[ "$saved" = "$set_on_match" ] || fail "the options changed from $set_on_match to $saved before the save"
quit_program

start_program
wait_for "screen 0 running 0" || fail "the start screen did not come up"
focus_window
[ "$(options)" != "$saved" ] || fail "the start screen already had the saved options $saved"
load_first_listed_game
wait_for "screen 1 running 0" || fail "the loaded game did not come up on the lineup screen"
wait_until '[ "$(options)" = "$saved" ]' || fail "saved the options $saved, loaded $(options)"
quit_program
echo "the match options set on the live match came back with the saved game: $saved"
