#!/bin/bash
# The ranking lists in the real window, with a real pointer: in a new game
# the statistics group's "miscellaneous" lists the five categories; a click
# on a category and one on a list of it draws that list under its title,
# a top 20 with a scroll range of 2, and "financial world" of the category
# "world" the world's finances, which do not scroll. Each step is read back
# from the program's trace.
# Run under a virtual display:
# real-window-ranking-lists.sh <corvanta> <club>
set -u
program=$1
club=$2

# The statistics group's bar button and its "miscellaneous".
readonly statistics_group=15 miscellaneous=13
readonly rankings_page=9

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

page() { field statistics 0; }
# Field $2 (0 selected, 1 first, 2 count) of list $1.
list() { field lists $(($1 * 3 + $2)); }

# Picks category $1 and its list $2 (both among the first seven) and waits
# for the title $3 (blanks as "_") with the scroll range $4.
open_list() {
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(statistics_list_row 0 $(($1 + 1))) click 1
    wait_until "[ \"\$(list 0 0)\" = $1 ]" || fail "the click picked category $(list 0 0), not $1"
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(statistics_list_row 1 $(($2 + 1))) click 1
    wait_until "[ \"\$(list 1 0)\" = $2 ] && [ \"\$(field caption 0)\" = $3 ]" ||
        fail "category $1 list $(list 1 0) shows \"$(field caption 0)\", not list $2 \"$3\""
    wait_until "[ \"\$(field table-rows 0)\" = $4 ]" || fail "\"$3\" scrolls over $(field table-rows 0), not $4"
}

start_at_club
click $statistics_group
sleep 0.5
click $miscellaneous sub
wait_for "screen 16 running 0" || fail "\"miscellaneous\" did not show the statistics screen"
wait_until '[ "$(page)" = $rankings_page ]' || fail "the statistics screen shows page $(page), not the rankings"
wait_until '[ "$(list 0 2)" = 5 ]' || fail "the categories' list holds $(list 0 2) categories"

open_list 4 0 financial_world 0
open_list 0 1 best_trend 2
open_list 1 6 richest_clubs 2
open_list 2 0 amount_of_fans 2
open_list 3 1 strongest_national_team 2
quit_program
echo "\"financial world\" and a list of each of the other categories were drawn under their titles"
