#!/bin/bash
# The manager's own contract extended in the real window, with a real
# pointer and keyboard: a game whose contract has one season left (written
# by the match-day-save tool) is loaded; the club screen's "contract
# extension" asks for a day and tomorrow is chosen; time runs to that day,
# when the talks about his own contract open in the contract offer dialog,
# where he signs the terms the club proposes.
# His contract then runs longer, and the personal screen shows it. Each
# step is read back from the program's trace. Run under a virtual display:
# real-window-own-contract.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The club group's navigation button shows the club screen, whose first
# button is the contract's; the manager group's sub-button "personal"
# shows his page. In a window of 1280 × 800 the meeting date dialog's card
# of tomorrow stands here.
readonly club_group=11 manager_group=13 personal=7 contract_button=0
readonly tomorrow="640 300"

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

"$saver" --club "$club" --out "$save" --one-contract-year || fail "no save game with one contract season left"

years() { field contract 0; }

start_from_save
[ "$(years)" = 1 ] || fail "the saved game's contract has $(years) season(s) left, not 1"
click $club_group
wait_for "screen 12 running 0" || fail "the club group did not show the club screen"
sleep 0.5
click $contract_button btn
wait_until '[ "$(dialog)" = meeting-date ]' || fail "\"contract extension\" asked for no day: $(field box 0) $(field says 0)"
wait_until '[ "$(field meeting 1)" != -1 ]' || fail "the meeting date dialog does not offer tomorrow"
# shellcheck disable=SC2086
at $tomorrow
wait_until '[ "$(dialog)" = - ]' || fail "choosing tomorrow did not close the meeting date dialog"
today=$(field date 0)
talks_day=$(date -d "20${today:6:2}-${today:3:2}-${today:0:2} + 1 day" +%d.%m.%y)

# Time runs until the talks open; the boxes on the way (the question about
# an unplanned training week among them) are closed.
run_until_dialog contract-offer own-contract
[ "$(field date 0)" = "$talks_day" ] || fail "the talks opened on $(field date 0), not on $talks_day"
sleep 0.5
# OK signs the terms as they stand.
xdotool key Return
wait_until '[ "$(dialog)" = - ]' || fail "the club did not sign his contract"
extended=$(years)
[ "$extended" -ge 2 ] || fail "his contract has $extended season(s) left after the talks"

# Time may run on after the talks: it is stopped at the next box or week's end.
end=$(deadline 60)
while before "$end"; do
    [ "$(dialog)" != - ] && xdotool key Escape
    [ "$(dialog)" = - ] && [ "$(field running 0)" = 0 ] && break
    sleep 0.2
done
click $manager_group
sleep 0.5
click $personal sub
wait_for "screen 13 running 0" || fail "\"personal\" did not show his page"
[ "$(years)" = "$extended" ] || fail "the personal screen came with $(years) season(s), not $extended"
quit_program
echo "the club extended his contract to $extended season(s) in talks on $talks_day"
