#!/bin/bash
# The season honours in the real window, with a real pointer: a game a few
# days before 14 June (written by the match-day-save tool) is loaded and
# time runs to that day, the boxes on the way closed with Escape. The
# honours dialog names the season with its two years while the date stands
# still; a right click on a card opens that player's card, and OK lets the
# days go on. Each step is read back from the program's trace. Run under a
# virtual display:
# real-window-season-honours.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

readonly start_week=18 days_before=3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

"$saver" --club "$club" --out "$save" --before-honours $days_before || fail "no save game before the honours"

start_from_save
focus_window 2
loaded=$(field date 0)
[ "$loaded" = "$(printf %02d $((14 - days_before))).06.${loaded:6:2}" ] ||
    fail "the saved game stands on $loaded, not $days_before days before 14 June"
year=$((2000 + 10#${loaded:6:2}))

# Lets time run until the honours come; every other box is closed.
for _ in $(seq 400); do
    shown=$(dialog)
    [ "$shown" = season-honours ] && break
    if [ "$shown" != - ]; then
        xdotool key Escape
    elif [ "$(field running 0)" = 0 ]; then
        xdotool mousemove 0 0  # the pointer may stand on the button from the last week
        click $start_week
    fi
    sleep 0.1
done
[ "$(dialog)" = season-honours ] || fail "the season honours did not come"
[ "$(field box 0)" = "honoring-for-the-season-$((year - 1))/$year" ] ||
    fail "the honours are titled '$(field box 0)', not the season $((year - 1))/$year"
[ "$(field date 0)" = "14.06.${loaded:6:2}" ] || fail "the honours came on $(field date 0), not on 14 June"
sleep 1.5
[ "$(dialog)" = season-honours ] && [ "$(field date 0)" = "14.06.${loaded:6:2}" ] ||
    fail "the date moved on to $(field date 0) behind the honours"

# A right click on a card opens its player's card; an honour nobody won
# has none, so the cards are tried in turn.
opened=
for card in 0 1 2; do
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(field honours $card | tr , ' ') click 3
    if wait_until '[ "$(dialog)" = player-card ]'; then
        opened=$(field box 0)
        break
    fi
done
[ -n "$opened" ] && [ "$opened" != - ] || fail "a right click on the honours' cards opened no player's card"
xdotool key Escape
wait_until '[ "$(dialog)" = season-honours ]' || fail "Escape did not go back from the card to the honours"

# shellcheck disable=SC2046
at $(field ok 0 | tr , ' ')
wait_until '[ "$(dialog)" != season-honours ]' || fail "OK did not close the honours"
for _ in $(seq 100); do
    [ "$(field date 0)" != "14.06.${loaded:6:2}" ] && break
    [ "$(dialog)" != - ] && xdotool key Escape
    sleep 0.1
done
[ "$(field date 0)" != "14.06.${loaded:6:2}" ] || fail "the days did not go on after the honours"
quit_program
echo "the honours of the season $((year - 1))/$year held the date, opened the card of $opened and let the days go on"
