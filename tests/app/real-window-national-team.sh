#!/bin/bash
# The national team run in the real window, with a real pointer: a game in
# which the manager coaches the national team of the world's first nation,
# its squad short of sixteen (written by the match-day-save tool), is
# loaded; the navigation's "national team" shows screen 18, whose
# "complete pool of players" opens the search by club on the first
# nation's first club. Its players are tried with "nominate" until one
# joins the squad; back on screen 18, "send back player" sends the first
# row's player home. Each step is read back from the program's trace
# ("national N F": the squad's size and its first player). Run under a
# virtual display:
# real-window-national-team.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The navigation's "national team" and the screen's buttons: "complete
# pool of players" and "send back player". In a window of 1280 × 800 the
# search by club stands in the middle: its player rows and its first
# button, "nominate".
readonly national_team=17 complete_pool=0 send_back=1
readonly player_x=839 first_player_y=131 player_height=19 nominate="265 706"

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

"$saver" --club "$club" --out "$save" --national-coach || fail "no save game with a national coach"

squad() { field national 0; }
first_player() { field national 1; }

start_from_save
focus_window 2
click $national_team
wait_for "screen 18 running 0" || fail "\"national team\" did not lead to screen 18"
before=$(squad)
[ "$before" -ge 0 ] && [ "$before" -lt 16 ] || fail "the saved national squad holds $before players"

click $complete_pool btn
wait_until '[ "$(dialog)" = club-search ]' || fail "\"complete pool of players\" opened no search by club"
sleep 0.5
for row in $(seq 0 13); do
    at $player_x $((first_player_y + row * player_height))
    # shellcheck disable=SC2086
    at $nominate
    sleep 0.3
    [ "$(squad)" -gt "$before" ] && break
done
[ "$(squad)" = $((before + 1)) ] || fail "no player of the first club was nominated"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the search by club"
wait_for "screen 18 running 0" || fail "the search by club did not go back to screen 18"
nominated=$(squad)

first=$(first_player)
click $send_back btn
wait_until '[ "$(squad)" = $((nominated - 1)) ]' || fail "\"send back player\" sent nobody back"
[ "$(first_player)" != "$first" ] || fail "the first row's $first is still in the squad"
quit_program
echo "national squad of $before, $nominated after the nomination, $first sent back"
