#!/bin/bash
# A first season's cup match day in the real window, with a real pointer and
# keyboard: a new game at a club, played by the match-day-save tool to two
# days before the club's first cup match (its league matches before with
# the assistant's lineups), is loaded from the start screen and time runs
# into the match day. The days to the next match, the days between
# tomorrow and it, are read from the program's trace as the days pass: 1
# two days before the match, 0 on its eve. On the lineup screen "auto" fills the sheet, a substitute is
# dragged off it, and a player left out dropped on the filled place of the
# offence's line player takes it, its player going to the free bench place.
# In the live match Escape's quit box holds the clock; hurried, the match
# stops for the user at half-time, on the lineup screen, and goes on to the
# report page. Run under a virtual display:
# real-window-cup-match-day.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

readonly auto=7
readonly line_player=12  # the offence's line player
readonly first_bench=13 last_slot=19
readonly half_time=64:0  # the second half's phase, its clock at its start

"$saver" --club "$club" --out "$save" --first-cup-match --days-ahead 2 || fail "no save game before the club's first cup match"

# Each look at the trace notes the date shown and the days to the next match.
days=$work/days
note_day() { fields date next >> "$days"; }
# The days to the next match the trace told on the date $1.
counts_on() { awk -v day="$1" '$1 == day { print $2 }' "$days" | sort -u | tr '\n' ' '; }

start_from_save
# The saved game stands two days before the match day.
loaded=$(field date 0)
day_after() { date -d "20${1:6:2}-${1:3:2}-${1:0:2} + 1 day" +%d.%m.%y; }
eve=$(day_after "$loaded")
run_to_user_match note_day
echo "the club's first cup match day: $(day_after "$eve")"
[ "$(counts_on "$loaded")" = "1 " ] || fail "on $loaded the next match was '$(counts_on "$loaded")' day(s) away, not 1"
[ "$(counts_on "$eve")" = "0 " ] || fail "on $eve, the day before the match, the next match was '$(counts_on "$eve")' day(s) away"

# The lineup: the last substitute goes back to the list, and a player left
# out, dropped on the line player's card, takes the place while its player
# goes to the bench. From the list's last row up: a player left out may be
# injured, and stays out.
click $auto btn
wait_until '[ "$(card $line_player)" != "-1 -1" ] && [ "$(field lineup $line_player)" != 0 ]' || fail "\"auto\" left the line player's place free"
full=$(field filled 0)
for bench in $(seq $last_slot -1 $((first_bench + 1))); do
    [ "$(field lineup "$bench")" != 0 ] && [ "$(card "$bench")" != "-1 -1" ] && break
done
drag "$(card "$bench")" "$(row 0)"
wait_until '[ "$(field filled 0)" = $((full - 1)) ]' || fail "the substitute dragged onto the list stayed on the sheet"
before=$(field lineup $line_player)
list=($(row 4))
rows=$(field rows 0)
xdotool mousemove --sync "${list[0]}" "${list[1]}"
for _ in $(seq "$rows"); do xdotool click 5; done
wait_until '[ "$(field top 0)" = $((rows - 8)) ]' || fail "the wheel did not bring the list to its end"
for r in 7 6 5 4 3; do
    drag "$(row $r)" "$(card $line_player)"
    [ "$(field lineup $line_player)" != "$before" ] && break
done
taker=$(field lineup $line_player)
[ "$taker" != "$before" ] || fail "no player of the list took the filled place"
# The bench and the count are read until they hold: on a loaded machine
# the trace line read above may come before the one that shows the whole
# drop.
on_bench() {
    local slot
    for slot in $(seq $first_bench $last_slot); do
        [ "$(field lineup "$slot")" = "$before" ] && return 0
    done
    return 1
}
wait_until on_bench || fail "the line player who stood there did not go to the bench"
wait_until '[ "$(field filled 0)" = "$full" ]' || fail "the sheet has $(field filled 0) places filled, not $full"

kick_off
escape_holds_the_match
hurry_the_match
play_to_the_report
# shellcheck disable=SC2086
set -- $breaks
[ "${1:-}" = $half_time ] || fail "the match stopped for the user at '$breaks', not at half-time"
score="$(field report 0) : $(field report 1)"
[ $(($(field report 0) + $(field report 1))) -gt 0 ] || fail "the report page shows $score"
quit_program
echo "the cup match was played to its report, $score, with its breaks at$breaks"
