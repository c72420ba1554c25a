#!/bin/bash
# A hospital visit in the real window, with a real pointer and keyboard: a
# new game at the club with three of its players injured (written by the
# match-day-save tool) is loaded on the lineup screen, whose navigation's
# "hospital" lists them. The second patient is selected, "visit player"
# asks for a day and tomorrow is chosen: the visit stands in the diary and
# the button turns grey, and a second press asks for no day. Each step is
# read back from the program's trace. Run under a virtual display:
# real-window-hospital.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The team group's "hospital" sub-button. In a window of 1280 × 800 the
# meeting date dialog's card of tomorrow stands here.
readonly hospital=7 patients=3
readonly tomorrow="640 300"

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

"$saver" --club "$club" --out "$save" --injured-players $patients || fail "no save game with injured players"

# The centre of the hospital's line $1 (0-9), -1 -1 without a patient, and
# of its "visit player" button.
line() { field hospital-lines "$1" | tr , ' '; }
visit_button() { field hospital-visit 0 | tr , ' '; }
# Whether "visit player" takes a visit (1) or is grey (0).
visit_allowed() { field hospital-visit 1; }
# The kinds of the diary's appointments on the days of the calendar's month.
diary_kinds() { awk '{ for (f = 1; f <= NF; ++f) if ($f == "diary") { for (g = f + 1; $g != "money"; ++g) printf "%s ", $g; exit } }' "$trace"; }

start_from_save
click $hospital sub
wait_until '[ "$(dialog)" = hospital ]' || fail "\"hospital\" opened no hospital"
sleep 0.5
[ "$(line $((patients - 1)))" != "-1 -1" ] && [ "$(line $patients)" = "-1 -1" ] ||
    fail "the hospital does not list $patients patients"
[ "$(visit_allowed)" = 1 ] || fail "\"visit player\" is grey before any visit"
[[ " $(diary_kinds)" != *" 4 "* ]] || fail "a hospital visit stands in the diary before any was booked"

# shellcheck disable=SC2046
at $(line 1)
sleep 0.3
# shellcheck disable=SC2046
at $(visit_button)
wait_until '[ "$(dialog)" = meeting-date ]' || fail "\"visit player\" asked for no day"
wait_until '[ "$(field meeting 1)" != -1 ]' || fail "the meeting date dialog does not offer tomorrow"
# shellcheck disable=SC2086
at $tomorrow
wait_until '[ "$(dialog)" = hospital ]' || fail "choosing a day did not lead back to the hospital"
wait_until '[ "$(visit_allowed)" = 0 ]' || fail "\"visit player\" did not turn grey after the visit was booked"

# shellcheck disable=SC2046
at $(visit_button)
sleep 1
[ "$(dialog)" = hospital ] || fail "the grey \"visit player\" opened $(dialog)"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the hospital"
wait_until '[[ " $(diary_kinds)" == *" 4 "* ]]' || fail "no hospital visit stands in the diary: $(diary_kinds)"
quit_program
echo "the visit is booked and \"visit player\" grey"
