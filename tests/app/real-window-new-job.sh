#!/bin/bash
# A new job found in the real window, with a real pointer and keyboard: a
# game on 29 June whose manager the board has sent away (written by the
# match-day-save tool) is loaded and time runs into the new season, whose
# start brings the clubs interested in him ("inquiry of interested clubs").
# The second club is selected, "negotiate" asks for a day and tomorrow is
# chosen; the other boxes of the season's start are closed. On that day
# the job talks open in the contract offer dialog, where he signs the
# terms the club proposes: the game then shows the
# new club. Each step is read back from the program's trace. Run under a
# virtual display:
# real-window-new-job.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The game menu is the screen of a manager without a club. In a window of
# 1280 × 800 the meeting date dialog's card of tomorrow stands here.
readonly game_menu=17
readonly tomorrow="640 300"

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

"$saver" --club "$club" --out "$save" --without-club --before-season-end || fail "no save game without a club on 29 June"

# The club the information panel shows, the last words of the trace.
shown_club() { sed -n 's/.* date [^ ]* club //p' "$trace"; }
# The centre of the job offers dialog's row $1 (0-2) or, with 3, of its
# accept button.
offer() { field offers "$1" | tr , ' '; }

start_program
wait_for "screen 0 running 0" || fail "the start screen did not come up"
focus_window
load_first_listed_game
wait_for "screen $game_menu running 0" || fail "the saved game did not come up on the game menu"
[ "$(shown_club)" != "$club" ] || fail "the saved game's manager is still at $club"

# Time runs into the new season until the clubs' offers come; the boxes on
# the way (the nations' offers) are closed.
run_until_dialog job-offers inquiry-of-interested-clubs
sleep 0.5
row=1
[ "$(offer $row)" = "-1 -1" ] && row=0
# shellcheck disable=SC2046
at $(offer $row)
sleep 0.3
# shellcheck disable=SC2046
at $(offer 3)
wait_until '[ "$(dialog)" = meeting-date ]' || fail "\"negotiate\" asked for no day"
wait_until '[ "$(field meeting 1)" != -1 ]' || fail "the meeting date dialog does not offer tomorrow"
# shellcheck disable=SC2086
at $tomorrow
wait_until '[ "$(dialog)" != meeting-date ] && [ "$(dialog)" != job-offers ]' || fail "choosing a day did not end the job offers"

run_until_dialog contract-offer own-contract
talks_day=$(field date 0)
sleep 0.5
# OK signs the terms as they stand.
xdotool key Return
wait_until '[ "$(dialog)" != contract-offer ]' || fail "the club did not sign his contract"
end=$(deadline 30)
while before "$end"; do
    [ "$(field contract 0)" -ge 1 ] && [ "$(field screen 0)" != $game_menu ] && break
    [ "$(dialog)" != - ] && xdotool key Escape
    sleep 0.2
done
[ "$(field contract 0)" -ge 1 ] || fail "he has no contract after the talks"
new_club=$(shown_club)
[ -n "$new_club" ] && [ "$new_club" != "$club" ] || fail "the game shows no new club"
quit_program
echo "the talks on $talks_day brought him to $new_club"
