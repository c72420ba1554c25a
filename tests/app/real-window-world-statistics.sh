#!/bin/bash
# The world's top-20 pages in the real window, with a real pointer: on the
# statistics screen's "recent" page the wheel turns the first list down to
# "best players world wide", a click opens it and the wheel over the table
# scrolls it until place 20 is the last row; then "nation-ranking" is
# opened, a continent picked, and its nations' ranking drawn. Each step is
# read back from the program's trace.
# Run under a virtual display:
# real-window-world-statistics.sh <corvanta> <club>
set -u
program=$1
club=$2

# The statistics group's bar button and its "recent".
readonly statistics_group=15 recent=10
readonly recent_page=4 nation_ranking=4 best_players=8 recent_rows=13
# The world pages rank twenty places under a heading that stays, so the
# scroll range holds twenty-one rows.
readonly world_range=21 last_place=20

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

page() { field statistics 0; }
# Field $2 (0 selected, 1 first, 2 count) of list $1.
list() { field lists $(($1 * 3 + $2)); }
caption() { field caption 0; }
last_row() { field last-row 0; }
table_centre() { echo "$((($(field list 0) + $(field list 2)) / 2)) $((($(field list 1) + $(field list 3)) / 2))"; }
# The wheel over list $1 turned down (button 5) or up (4), as $2 says.
# shellcheck disable=SC2046
wheel_over_list() { xdotool mousemove --sync $(statistics_list_row "$1" 4) click "$2"; }
# shellcheck disable=SC2046
wheel_down_over_table() { xdotool mousemove --sync $(table_centre) click 5; }

start_at_club
click $statistics_group
sleep 0.5
click $recent sub
wait_for "screen 16 running 0" || fail "\"recent\" did not show the statistics screen"
wait_until '[ "$(page)" = $recent_page ]' || fail "the statistics screen shows page $(page), not \"recent\""
wait_until '[ "$(list 0 2)" = $recent_rows ]' || fail "the first list holds $(list 0 2) rows"

wheel_over_list 0 5
wheel_over_list 0 5
wait_until '[ "$(list 0 1)" = 2 ]' || fail "two turns of the wheel left the first list at $(list 0 1)"
# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 0 $((best_players - 2 + 1))) click 1
wait_until '[ "$(list 0 0)" = $best_players ] && [ "$(caption)" = best_players_world_wide ]' ||
    fail "the click showed row $(list 0 0), caption $(caption)"
wait_until '[ "$(field table-rows 0)" = $world_range ] && [ "$(last_row)" = 19 ]' ||
    fail "the best players show $(field table-rows 0) rows of range down to row $(last_row)"

# Twice down: the first scrolls place 20 into view, the second finds the end.
wheel_down_over_table
wait_until '[ "$(last_row)" = $last_place ]' || fail "one turn of the wheel showed down to row $(last_row)"
wheel_down_over_table
sleep 0.5
wait_until '[ "$(field table-top 0)" = 1 ] && [ "$(last_row)" = $last_place ]' ||
    fail "a turn past the end left the table at row $(field table-top 0), down to $(last_row)"

wheel_over_list 0 4
wheel_over_list 0 4
wait_until '[ "$(list 0 1)" = 0 ]' || fail "two turns of the wheel up left the first list at $(list 0 1)"
# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 0 $((nation_ranking + 1))) click 1
wait_until '[ "$(list 0 0)" = $nation_ranking ] && [ "$(list 1 2)" -gt 0 ]' ||
    fail "the click picked row $(list 0 0) with $(list 1 2) continents"
# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 1 1) click 1
wait_until '[ "$(list 1 0)" = 0 ] && [[ "$(caption)" == ?*-ranking ]]' ||
    fail "the first continent's ranking was not drawn: caption $(caption)"
continent=$(caption)
quit_program
echo "the best players world wide scrolled to place 20, and $continent was drawn"
