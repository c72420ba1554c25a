#!/bin/bash
# A skill card played in the real window, with a real pointer: a game in
# which the manager holds one card that works on a player of his choice
# (written by the match-day-save tool) is loaded; on "skills" a click on
# the card opens its dialog, the first player is chosen and "use skill"
# pressed. A result box fills every two seconds until the skill is used;
# once the dialog is closed the card has left the row, and the player's
# card on the lineup screen shows both effects. Each step is read back
# from the program's trace. Run under a virtual display:
# real-window-skill-card.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The team group's and the manager group's bar buttons and the latter's
# "skills"; the card raises the
# motivation by 4 and the fitness by 3.
readonly lineup_group=0 manager_group=13 skills=6
readonly motivation_step=4 fitness_step=3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

"$saver" --club "$club" --out "$save" --skill-card || fail "no save game with a skill card"

# "NAME M F" of the player on the open card; its title is his name.
card_values() { echo "$(field box 0) $(field card-player 0) $(field card-player 1)"; }
# Reads the card that the click $1 opens into $values and closes it again.
read_card() {
    local try
    for try in 1 2 3; do
        # shellcheck disable=SC2086
        xdotool mousemove --sync $1 click "$2"
        wait_until '[ "$(dialog)" = player-card ]' && break
    done
    [ "$(dialog)" = player-card ] || fail "no player card opened"
    values=$(card_values)
    xdotool key Escape
    wait_until '[ "$(dialog)" != player-card ]' || fail "Escape did not close the player card"
    sleep 0.5
}

start_from_save
focus_window 2
click $manager_group
sleep 0.5
click $skills sub
wait_for "screen 11 running 0" || fail "\"skills\" did not lead to the coaching skills screen"
[ "$(field skills 0)" = 1 ] || fail "the saved manager holds $(field skills 0) skills, not one"

# The row shows three cards side by side; the one card stands first.
read -r left top right bottom <<<"$(field list 0) $(field list 1) $(field list 2) $(field list 3)"
at $((left + (right - left) / 6)) $(((top + bottom) / 2))
wait_until '[ "$(dialog)" = coaching-skill ]' || fail "a click on the card opened no skill dialog"
wait_until '[ "$(field use-rows 0)" != -1,-1 ] && [ "$(field use-rows 0)" != - ]' || fail "the skill dialog lists no player"
sleep 0.5
read_card "$(field information 0 | tr , ' ')" 1
read -r name motivation fitness <<<"$values"

# shellcheck disable=SC2046
at $(field use-rows 0 | tr , ' ')
sleep 0.3
# shellcheck disable=SC2046
at $(field use-button 0 | tr , ' ')
wait_until '[ "$(field results 0)" = 1 ]' || fail "no result box filled after \"use skill\""
[ "$(field used 0)" = 0 ] || fail "the skill was used at once, not step by step"
wait_until '[ "$(field results 0)" = 2 ]' || fail "the second result box did not fill"
wait_until '[ "$(field used 0)" = 1 ]' || fail "the skill was not used after its two effects"

xdotool key Return
wait_until '[ "$(dialog)" = - ]' || fail "Return did not close the used skill's dialog"
wait_until '[ "$(field skills 0)" = 0 ]' || fail "the used card stayed in the row"

# His card on the lineup screen, where a right click on his row shows it.
click $lineup_group
wait_for "screen 1 running 0" || fail "the team group did not lead to the lineup screen"
sleep 0.5
want="$name $((motivation + motivation_step)) $((fitness + fitness_step))"
for shown in 0 1 2 3 4 5 6 7; do
    read_card "$(row $shown)" 3
    [ "${values%% *}" = "$name" ] && break
done
[ "${values%% *}" = "$name" ] || fail "$name is not among the lineup list's first rows"
[ "$values" = "$want" ] || fail "the player's card shows '$values' after the skill, not '$want'"
quit_program
echo "the card raised $name from $motivation $fitness to ${values#* } and left the row"
