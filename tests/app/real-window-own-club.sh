#!/bin/bash
# The manager founds his own club in the real window, with a real pointer
# and keyboard: a June game of a manager at the highest coaching level
# with three million of his own (written by the match-day-save tool) is
# loaded; the personal screen's "create own club" opens the page, where
# the club is named in its input box, a point of the nation map is chosen
# and the capital raised by a hundred thousand in the value entry; OK
# founds the club. The game then stands at the new club: its name on the
# screens and its first squad of three on the lineup screen. Each step is
# read back from the program's trace. Run under a virtual display:
# real-window-own-club.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The team group's and the manager group's bar buttons, the latter's
# "personal" and the personal screen's "create own club"; the page's
# controls as the trace lists them: the club name's "change", the map, the
# capital's "change amount" and OK; the value entry's column of hundred
# thousands.
readonly team_group=0 manager_group=13 personal=7 create_own_club=10
readonly club_name_change=0 map=6 change_amount=11 page_ok=17 hundred_thousands=3
readonly new_name="FC Corvanta" first_squad=3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

"$saver" --club "$club" --out "$save" --own-club-june || fail "no June save game of a top-level manager"

# The centre of the page's control $1, as "x y".
control() { field own-club "$1" | tr , ' '; }
# The club the screens show: the trace line's last words.
shown_club() { sed -n 's/.* club //p' "$trace"; }

start_from_save
focus_window 2
click $manager_group
sleep 0.5
click $personal sub
wait_for "screen 13 running 0" || fail "\"personal\" did not show his page"
click $create_own_club btn
wait_until '[ "$(dialog)" = career ]' || fail "\"create own club\" opened no career dialog"
[ "$(field box 0)" = create-own-club ] || fail "the career dialog came as '$(field box 0)'"
sleep 0.5
capital=$(field capital 0)

# shellcheck disable=SC2046
at $(control $club_name_change)
wait_until '[ "$(dialog)" != career ]' || fail "the club name's \"change\" asked for no name"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 50 "$new_name"
xdotool key Return
wait_until '[ "$(dialog)" = career ]' || fail "Return did not take the club's name"
sleep 0.3

# shellcheck disable=SC2046
at $(control $map)
sleep 0.3

# shellcheck disable=SC2046
at $(control $change_amount)
wait_until '[ "$(dialog)" = change-value ]' || fail "\"change amount\" opened no value entry"
# The trace names the entry as it opens, before its first paint lays out
# its plus and minus: the pointer waits for the plus.
wait_until '[ "$(field entry 0)" = "$capital" ] && [ "$(field plus "$hundred_thousands")" != -1,-1 ]' ||
    fail "the value entry shows $(field entry 0), not the capital $capital, or no plus"
# shellcheck disable=SC2046
at $(field plus $hundred_thousands | tr , ' ')
wait_until '[ "$(field entry 0)" = $((capital + 100000)) ]' || fail "the hundred thousands' plus left $(field entry 0)"
xdotool key Return
wait_until '[ "$(dialog)" = career ]' || fail "Return did not close the value entry"
wait_until '[ "$(field capital 0)" = $((capital + 100000)) ]' || fail "the page's capital is $(field capital 0)"

sleep 0.3
# shellcheck disable=SC2046
at $(control $page_ok)
wait_until '[ "$(dialog)" = - ]' || fail "OK did not found the club and close the page"
wait_until '[ "$(shown_club)" = "$new_name" ]' || fail "the screens show '$(shown_club)', not the new club"

click $team_group
wait_for "screen 1 running 0" || fail "the team group did not lead to the lineup screen"
wait_until '[ "$(field rows 0)" = $first_squad ]' || fail "the new club's squad has $(field rows 0) players, not $first_squad"
quit_program
echo "$new_name was founded with $((capital + 100000)) of his money and a squad of $first_squad"
