#!/bin/bash
# The diary's fresh start in a new season, in the real window with a real
# pointer and keyboard: a game in late June whose diary holds a contract
# talk on the season's day 1 (written by the match-day-save tool) is loaded
# from the start screen and time runs past 30 June, the season change's
# boxes closed with Escape, to the weekly report of the new season's first
# Monday, its day 0. There the transfer list's meeting date dialog offers
# tomorrow, day 1, as free; closed, time runs on through day 1 and no talk
# opens. Should another club have booked a talk about one of his players
# for day 1 meanwhile, the day is taken and that club's talk, not the old
# contract talk, opens on it. Each step is read back from the program's trace. Run under a
# virtual display:
# real-window-new-season-diary.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

readonly talk_day=1
readonly start_week=18
# The dialogs of a talk with a player.
readonly talks="contract-offer transfer-negotiation"

"$saver" --club "$club" --out "$save" --late-june-talk $talk_day || fail "no save game in late June"

# The dialogs that open as time runs, with the date they open on.
opened=$work/opened
# The date $2 days after the date $1 the trace shows.
days_after() { date -d "20${1:6:2}-${1:3:2}-${1:0:2} + $2 day" +%d.%m.%y; }
# Lets time run until the date $1 shows, with time standing there when
# $2 is "stop"; each box is noted and closed with Escape. The date, the
# running flag and the box are read in one look: read apart, the date of
# one paint and the flag of the next would take the first Monday's stop
# for a stop of the day before and start the week again over it.
run_to() {
    local end
    end=$(deadline 240)
    while before "$end"; do
        local now
        now=($(fields date running dialog))
        if [ "${now[2]}" != - ]; then
            echo "${now[0]} ${now[2]}" >> "$opened"
            xdotool key Escape
        elif [ "${now[0]}" = "$1" ] && { [ "${2:-}" != stop ] || [ "${now[1]}" = 0 ]; }; then
            return 0
        elif [ "${now[1]}" = 0 ]; then
            xdotool mousemove 0 0  # the pointer may stand on the button from the last week
            click $start_week
        fi
        sleep 0.1
    done
    fail "time did not run to $1"
}
# The talks that opened on the date $1: other clubs may ask about his
# players on other days of the new season.
talks_opened() { grep -E "^$1 ($(echo $talks | tr ' ' '|'))$" "$opened" 2>/dev/null; }

start_from_save
loaded=$(field date 0)
[ "${loaded:3:2}" = 06 ] || fail "the saved game stands on $loaded, not in June"
first_monday=$(for day in 1 2 3 4 5 6 7; do
    d=20${loaded:6:2}-07-0$day
    [ "$(date -d "$d" +%u)" = 1 ] && date -d "$d" +%d.%m.%y
done)
run_to "$first_monday" stop

ask_for_a_meeting_date
# Another club may book a talk about one of his players on that day in
# the new season's first days: then the day is taken, and what opens on
# it must be that club's talk, not the old season's contract talk.
offered=$(field meeting 1)
[ "$offered" = $talk_day ] || [ "$offered" = -1 ] || fail "the meeting date dialog shows day $offered, not day $talk_day"
xdotool key Escape
wait_until '[ "$(dialog)" = transfer-list ]' || fail "Escape did not close the meeting date dialog"
sleep 0.3
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the transfer list"

# Day 1's steps run as its date gives way to the next.
run_to "$(days_after "$first_monday" 2)"
talk_date=$(days_after "$first_monday" "$talk_day")
if [ "$offered" = $talk_day ]; then
    [ -z "$(talks_opened "$talk_date")" ] || fail "a talk opened on $talk_date: $(talks_opened "$talk_date")"
else
    talks_opened "$talk_date" | grep -q " transfer-negotiation$" || fail "day $talk_day was taken, but no other club's talk opened on $talk_date"
    ! talks_opened "$talk_date" | grep -q " contract-offer$" || fail "the old season's contract talk opened on $talk_date"
fi
quit_program
echo "the new season held no talk on day $talk_day, which the meeting date dialog offered the day before; boxes: $(cut -d' ' -f2 "$opened" 2>/dev/null | sort | uniq -c | tr -s ' \n' ' ')"
