#!/bin/bash
# The career overview in the real window, with a real pointer: a game whose
# manager the board has sent away at the start, on 29 June (written by the
# match-day-save tool) is loaded, and the manager group's "personal" shows
# his page. Its "career overview" lists the club he left and, below it,
# "no club" since then; that line is selected, then the club he left, and
# Return closes the overview. Each step is read back from the program's
# trace. Run under a virtual display:
# real-window-career.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The game menu is the screen of a manager without a club; the manager
# group's bar button, its sub-button "personal" and the personal screen's
# button "career overview".
readonly game_menu=17 manager_group=13 personal=7 career_overview=9

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

"$saver" --club "$club" --out "$save" --without-club --before-season-end || fail "no save game without a club"

# The career overview's selected list and line, as "0 1".
selection() { echo "$(field career-selected 0) $(field career-selected 1)"; }
# The centre of the clubs list's row $1 (0-7), -1,-1 for a row without a line.
club_row() { field clubs "$1"; }

start_program
wait_for "screen 0 running 0" || fail "the start screen did not come up"
focus_window
load_first_listed_game
wait_for "screen $game_menu running 0" || fail "the saved game did not come up on the game menu"

click $manager_group
sleep 0.5
click $personal sub
wait_for "screen 13 running 0" || fail "\"personal\" did not show his page"
click $career_overview btn
wait_until '[ "$(dialog)" = career ]' || fail "\"career overview\" opened no career dialog"
[ "$(field box 0)" = career-overview ] || fail "the career dialog came as '$(field box 0)'"
[ "$(selection)" = "0 0" ] || fail "the overview came with line '$(selection)' selected"
[ "$(club_row 1)" != -1,-1 ] || fail "the clubs list shows no line below the club he left"
[ "$(club_row 2)" = -1,-1 ] || fail "the clubs list shows more than the club he left and no club"

sleep 0.3
# shellcheck disable=SC2046
at $(club_row 1 | tr , ' ')
wait_until '[ "$(selection)" = "0 1" ]' || fail "the line of no club was not selected, '$(selection)' is"
sleep 0.3
# shellcheck disable=SC2046
at $(club_row 0 | tr , ' ')
wait_until '[ "$(selection)" = "0 0" ]' || fail "the club he left was not selected, '$(selection)' is"
xdotool key Return
wait_until '[ "$(dialog)" = - ]' || fail "Return did not close the career overview"
quit_program
echo "the career overview selected no club and then the club he left"
