#!/bin/bash
# The season honours in the real window, with a real pointer: a game a few
# days before 14 June (written by the match-day-save tool) is loaded and
# time runs to that day, the boxes on the way closed with Escape. The
# honours dialog names the season with its two years while the date stands
# still; a right click on a card opens that player's card, and OK lets the
# days go on. After the change of season the statistics' history page
# "player of the year" of the nations lists the nation's player honoured.
# Each step is read back from the program's trace. Run under a virtual
# display:
# real-window-season-honours.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

readonly start_week=18 days_before=3
# The statistics group's bar button and its "history"; the history's group
# "nation" and its page "player of the year".
readonly statistics_group=15 history=11 nation_group=2 player_of_the_year=2
# The other clubs' matches, played at the fastest speed, the day's figures
# after them, and their control that lets time run on.
readonly figures_screen=6 continue=0 match_screen=4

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

# One look at the game while its days run: a box other than the honours
# is closed, a match day's figures are left, a live match is sped up and a
# stopped week started.
keep_days_running() {
    local shown
    shown=$(dialog)
    if [ "$shown" = season-honours ]; then
        return
    elif [ "$shown" != - ]; then
        escape_box
    elif [ "$(field screen 0)" = $figures_screen ]; then
        click $continue ctl
    elif [ "$(field screen 0)" = $match_screen ] && [ "$(field speed 0)" -lt 55 ]; then
        # Near the right end of the speed bar.
        speed_at=($(centre $speed_control ctl))
        xdotool mousemove --sync $((speed_at[0] * 2 - 8)) "${speed_at[1]}" click 1
    elif [ "$(field running 0)" = 0 ]; then
        xdotool mousemove 0 0  # the pointer may stand on the button from the last week
        click $start_week
    fi
}

# Up to the honours, whatever match days come before them.
end=$(deadline 120)
while before "$end"; do
    [ "$(dialog)" = season-honours ] && break
    keep_days_running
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
# has none, so the cards are tried in turn, the nation's player first.
opened=
for card in 0 1 2; do
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(field honours $card | tr , ' ') click 3
    if wait_until '[ "$(dialog)" = player-card ]'; then
        opened=$(field box 0)
        opened_at=$card
        break
    fi
done
[ -n "$opened" ] && [ "$opened" != - ] || fail "a right click on the honours' cards opened no player's card"
[ "$opened_at" = 0 ] || fail "the nation's player of the year has no card"
# The card names him with his nickname, the history without it.
national_player=$(echo "$opened" | sed "s/-'[^']*'-/-/")
xdotool key Escape
wait_until '[ "$(dialog)" = season-honours ]' || fail "Escape did not go back from the card to the honours"

# shellcheck disable=SC2046
at $(field ok 0 | tr , ' ')
wait_until '[ "$(dialog)" != season-honours ]' || fail "OK did not close the honours"
end=$(deadline 40)
while before "$end"; do
    [ "$(field date 0)" != "14.06.${loaded:6:2}" ] && break
    [ "$(dialog)" != - ] && xdotool key Escape
    sleep 0.1
done
[ "$(field date 0)" != "14.06.${loaded:6:2}" ] || fail "the days did not go on after the honours"

in_july() { [ "$(field date 0 | cut -c4-)" = "07.${loaded:6:2}" ]; }
# Into the new season, every box on the way closed and the figures of
# the other clubs' match days left.
end=$(deadline 240)
while before "$end"; do
    in_july && [ "$(dialog)" = - ] && break
    keep_days_running
    sleep 0.1
done
in_july || fail "time did not run into the new season: $(field date 0)"

# The history's page "player of the year" of the nations, turned down
# with the wheel until the nation's row shows.
# A box of the new season may still come up and take the first click.
for _ in 1 2 3 4 5; do
    [ "$(dialog)" != - ] && xdotool key Escape && sleep 0.5
    click $statistics_group
    wait_until '[ "$(field screen 0)" = 16 ]' && break
done
[ "$(field screen 0)" = 16 ] || fail "the statistics group did not show the statistics screen"
sleep 0.5
click $history sub
wait_until '[ "$(field statistics 0)" = 7 ]' || fail "\"history\" showed statistics page $(field statistics 0)"
# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 0 $((nation_group + 1))) click 1
wait_until '[ "$(field lists 0)" = $nation_group ]' || fail "the click picked history group $(field lists 0)"
# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 1 $((player_of_the_year + 1))) click 1
wait_until '[ "$(field lists 3)" = $player_of_the_year ]' || fail "the click picked history page $(field lists 3)"
listed=
for _ in $(seq 40); do
    if field history-texts 0 | tr '|' '\n' | grep -qxF -- "$national_player"; then
        listed=yes
        break
    fi
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(field list 0) $(( ($(field list 1) + $(field list 3)) / 2 )) click 5
    sleep 0.2
done
[ -n "$listed" ] || fail "the history's \"player of the year\" does not list $national_player: $(field history-texts 0)"
quit_program
echo "the honours of the season $((year - 1))/$year held the date, opened the card of $opened, let the days go on, and the history lists $national_player"
