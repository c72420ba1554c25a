#!/bin/bash
# The statistics screen in the real window, with a real pointer: in a new
# game the statistics group's "league tables" shows the continents, their
# nations and leagues; the wheel turns the nations' list, a click picks a
# nation and the first league, whose latest table is drawn. On "leagues"
# the fairness page is picked and a click on its heading "Susp." ranks the
# table by suspensions. A right click on the page's entry keeps it among
# the favourites; "only favorites" lists it, and a click on it shows that
# page again. Each step is read back from the program's trace.
# Run under a virtual display:
# real-window-statistics.sh <corvanta> <club>
set -u
program=$1
club=$2

# The statistics group's bar button, its "league tables" and "leagues".
readonly statistics_group=15 league_tables=4 leagues=9
readonly tables_page=0 leagues_page=3 fairness=3 suspensions=1
# The table has 20 rows on 16 units.
readonly table_rows=20 table_units=16

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

page() { field statistics 0; }
# Field $2 (0 selected, 1 first, 2 count) of list $1.
list() { field lists $(($1 * 3 + $2)); }
table_rows() { field table-rows 0; }
sort_column() { field step 0; }
bookmarks() { field bookmarks 0; }
# The point in the heading row of the table over unit $1.
table_heading() {
    local left top right bottom
    left=$(field list 0)
    top=$(field list 1)
    right=$(field list 2)
    bottom=$(field list 3)
    echo "$((left + ($1 * 2 + 1) * (right - left) / (2 * table_units))) $((top + (bottom - top) / (2 * table_rows)))"
}
# shellcheck disable=SC2046
wheel_down_over() { xdotool mousemove --sync $(statistics_list_row "$1" 4) click 5; }

start_at_club
click $statistics_group
sleep 0.5
click $league_tables sub
wait_for "screen 16 running 0" || fail "\"league tables\" did not show the statistics screen"
wait_until '[ "$(page)" = $tables_page ]' || fail "the statistics screen shows page $(page), not the league tables"
wait_until '[ "$(list 1 2)" -gt 7 ]' || fail "the nations' list holds $(list 1 2) nations"

wheel_down_over 1
wheel_down_over 1
wait_until '[ "$(list 1 1)" = 2 ]' || fail "two turns of the wheel left the nations' list at $(list 1 1)"
# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 1 1) click 1
wait_until '[ "$(list 1 0)" = 2 ]' || fail "the click picked nation $(list 1 0), not the third"
# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 2 1) click 1
wait_until '[ "$(list 2 0)" = 0 ] && [ "$(list 2 2)" -gt 0 ] && [ "$(table_rows)" != 0 ]' ||
    fail "no league's table was drawn: league $(list 2 0) of $(list 2 2), $(table_rows) rows"

click $leagues sub
wait_until '[ "$(page)" = $leagues_page ]' || fail "\"leagues\" showed page $(page)"
wait_until '[ "$(list 2 2)" = 12 ]' || fail "the leagues page lists $(list 2 2) statistics pages"
# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 2 $((fairness + 1))) click 1
wait_until '[ "$(list 2 0)" = $fairness ]' || fail "the click picked statistics page $(list 2 0), not fairness"
# shellcheck disable=SC2046
xdotool mousemove --sync $(table_heading 12) click 1
wait_until '[ "$(sort_column)" = $suspensions ]' || fail "the heading \"Susp.\" left the sort column at $(sort_column)"

# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 2 $((fairness + 1))) click 3
wait_until '[ "$(bookmarks)" = 1 ]' || fail "the right click kept $(bookmarks) favourites"
click 0 toggle
wait_until '[ "$(field bookmark-mode 0)" = 1 ]' || fail "\"only favorites\" did not show the favourites"
# shellcheck disable=SC2046
xdotool mousemove --sync $(statistics_list_row 0 1) click 1
wait_until '[ "$(page)" = $leagues_page ] && [ "$(list 2 0)" = $fairness ] && [ "$(table_rows)" != 0 ]' ||
    fail "the favourite showed page $(page), statistics page $(list 2 0), $(table_rows) rows"
quit_program
echo "a league was picked and its list scrolled, a heading ranked the fairness table, and its page came back as a favourite"
