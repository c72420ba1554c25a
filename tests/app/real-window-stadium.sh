#!/bin/bash
# The stadium in the real window, with a real pointer: the club group's
# "stadium" shows the stadium screen, whose "arena construction" opens the
# stadium page of the club finances; there a click on a block of 100
# standing places below the field ("increase number of places" is chosen
# when the page opens) plans it larger and "start project" starts the
# work. The season's stadium costs then hold its price, the arena has
# three weeks of work and the block's places are closed; "expand the
# arena" opens the same page. After three weeks of running time the block
# is open with 100 places more than before. With the next match at home,
# a fee button answers with the refusal box and the fee stays. Each step is
# read back from the program's trace. Run under a virtual display:
# real-window-stadium.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# The club group's bar button, its "stadium" and "expand the arena", and
# the stadium screen's buttons.
readonly club_group=11 stadium=5 expand=7 start_week=18
readonly construction=1 bench_fee=2
# In a window of 1280 × 800 the page stands in the middle: the block of
# column 3, row 4 of the club's arena of 7 × 7 blocks, and "start project".
readonly block="503 416" start_project="652 594"
# A middle block of standing places made large: 100 places at 90 euros.
readonly price=9000 new_places=100 weeks=3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

box() { field box 0; }
capacity() { field arena 0; }
works() { field arena 1; }
costs() { field arena 2; }

show_stadium() {
    click $club_group
    sleep 0.5
    click $stadium sub
    wait_for "screen 10 running 0" || fail "\"stadium\" did not show the stadium screen"
}

start_at_club
places=$(capacity)
spent=$(costs)
[ "$(works)" = 0 ] || fail "the arena has building works before any project"
show_stadium
click $construction btn
wait_until '[ "$(dialog)" = club-finances ] && [ "$(box)" = stadium ]' || fail "\"arena construction\" opened no stadium page"
sleep 0.5
# shellcheck disable=SC2086
at $block
sleep 0.3
# shellcheck disable=SC2086
at $start_project
sleep 0.3
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the stadium page"
# The screen behind the page may be painted after the trace shows it gone.
wait_until "[ \"\$(costs)\" = $((spent + price)) ]" || fail "the stadium costs are $(costs), not $((spent + price))"
[ "$(works)" = $weeks ] || fail "the building works take $(works) week(s), not $weeks"
[ "$(capacity)" = $((places - 100)) ] || fail "the arena holds $(capacity) open places, not $((places - 100))"

click $expand sub
wait_until '[ "$(dialog)" = club-finances ] && [ "$(box)" = stadium ]' || fail "\"expand the arena\" opened no stadium page"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the stadium page"

# Time runs week by week; the boxes on the way (the question about an
# unplanned training week among them) are closed.
end=$(deadline 240)
while before "$end"; do
    [ "$(works)" = 0 ] && [ "$(dialog)" = - ] && break
    if [ "$(dialog)" != - ]; then
        xdotool key Escape
    elif [ "$(field running 0)" = 0 ]; then
        xdotool mousemove 0 0
        click $start_week
    fi
    sleep 0.2
done
[ "$(works)" = 0 ] || fail "the building works still take $(works) week(s) on $(field date 0)"
[ "$(capacity)" = $((places + new_places)) ] || fail "the arena holds $(capacity) places, not $((places + new_places))"
quit_program

"$saver" --club "$club" --out "$save" --next-match home || fail "no save game before a home match"
start_from_save
[ "$(field away 0)" = 0 ] || fail "the club's next match is not at home"
fees=$(field fees 0)
show_stadium
click $bench_fee btn
wait_until '[ "$(dialog)" = message ]' || fail "the bench fee's button opened no box"
[ "$(box)" = bench-admission-fee-changement ] || fail "the bench fee's button answered with '$(box)'"
xdotool key Return
wait_until '[ "$(dialog)" = - ]' || fail "Return did not close the refusal"
[ "$(field fees 0)" = "$fees" ] || fail "the refused bench fee moved from $fees to $(field fees 0)"
quit_program
echo "a block of the arena was enlarged from the stadium screen, booked, built in three weeks, and the fees stayed before a home match"
