#!/bin/bash
# The status panel's next match in the real window: a new game at a club,
# played by the match-day-save tool to four days before the club's first
# cup match day (its league matches before it played as the assistant
# lines the club up; the seed draws it a home match), is loaded from the
# start screen and time runs into that day. Read from the program's trace as the days pass, the panel
# counts the days from its date: 4 on the day loaded, one less each day
# after, and 0 on the match day itself, which still shows the match and
# whose calendar sheet carries the match's label; the home match's advance
# sales grow on the way. Run under a virtual display:
# real-window-next-match-panel.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

readonly ahead=4

"$saver" --club "$club" --out "$save" --first-cup-match --days-ahead $ahead --seed 17 ||
    fail "no save game before the club's first cup match"

# Each look at the trace while time runs on the status panel notes the
# date and what the panel shows: the days to the match, the advance sales
# and the calendar sheet's label.
panels=$work/panels
note_panel() {
    awk '{ for (f = 1; f < NF; ++f) if (!($f in got)) got[$f] = f }
         END { if ($(got["screen"] + 1) == 19 && $(got["panel"] + 1) != "-")
                   print $(got["date"] + 1), $(got["panel"] + 1), $(got["panel"] + 2), $(got["panel"] + 3) }' \
        "$trace" >> "$panels"
}
# What the panel showed on the date $1 in column $2 (2 the days, 3 the
# sales), each value once.
shown_on() { awk -v day="$1" -v col="$2" '$1 == day { print $col }' "$panels" | sort -u | tr '\n' ' '; }
day_after() { date -d "20${1:6:2}-${1:3:2}-${1:0:2} + 1 day" +%d.%m.%y; }

start_from_save
loaded=$(field date 0)
[ "$(field away 0)" = 0 ] || fail "the club's first cup match is away: it sells no tickets"
run_to_user_match note_panel

# A day may pass between two looks on a loaded machine; each date seen
# shows its own count.
day=$loaded
sales=()
seen=0
for count in $(seq $ahead -1 1); do
    shown=$(shown_on "$day" 2)
    if [ -n "$shown" ]; then
        [ "$shown" = "$count " ] || fail "on $day the panel counted '$shown' day(s) to the match, not $count"
        sold=$(shown_on "$day" 3)
        [ "$(wc -w <<< "$sold")" = 1 ] || fail "on $day the panel showed the advance sales '$sold'"
        sales+=("${sold% }")
        seen=$((seen + 1))
    fi
    day=$(day_after "$day")
done
[ "$seen" -ge 2 ] || fail "the panel was seen on $seen days before the match day only"
# The last panel shown, that of the match day, stays in the trace while
# the game waits for the match.
read -r count sold label <<< "$(field panel 0) $(field panel 1) $(field panel 2)"
[ "$count" = 0 ] || fail "on the match day the panel counted '$count' day(s) to the match"
[ "$label" != - ] || fail "the match day's calendar sheet had no label"
sales+=("$sold")
echo "the panel counted down to the match day, '$label', on $((seen + 1)) days seen; advance sales ${sales[*]}"
last=$((${#sales[@]} - 1))
for i in $(seq 1 $last); do
    [ "${sales[$i]}" -ge "${sales[$((i - 1))]}" ] || fail "the advance sales fell: ${sales[*]}"
done
[ "${sales[$last]}" -gt "${sales[0]}" ] || fail "the advance sales did not grow: ${sales[*]}"
