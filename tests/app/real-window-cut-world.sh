#!/bin/bash
# A cut world file is told at start, in the real window of a program folder
# of the test's own, then the start screen comes. Where the desktop can
# show the system's own message box, the box is that one: a window of its
# own named after the program, which the test finds in the display's window
# tree and closes with Return. Where it cannot, the painted box of the game
# tells it, closed with Escape. The display decides, not the program: the
# test is run once on a display with the core fonts the system's box draws
# with and once on one without them ("system" or "painted"). Nothing about
# the world goes to the error stream. Run under a virtual display:
# real-window-cut-world.sh <corvanta> system|painted
set -u
program=$1
expected=$2
shipped=$(dirname "$program")

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

errors=$work/stderr
# A file of the test's own, not the build's world behind the link.
rm "$game/Welt.kwl"
head -c 100000 "$shipped/Welt.kwl" > "$game/Welt.kwl"

# The system's box: the window named after the program that is narrower
# than the display, in hexadecimal as the window tree lists it. The box
# names its title in a form xdotool's search does not read, so the tree is
# asked.
system_box() {
    local display_width
    display_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
    xwininfo -root -children | awk -v most="$display_width" '
        /"Corvanta":/ { for (f = 1; f <= NF; ++f) if ($f ~ /^[0-9]+x[0-9]+[+-]/) { split($f, size, "x"); if (size[1] < most) print $1 } }' | head -1
}

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy CORVANTA_TRACE=$trace "$program" 2>> "$errors" &
pid=$!
wait_until '[ -f "$trace" ] && [ "$(dialog)" != - ]' 60 || fail "a cut world file was not told"
case $expected in
system)
    [ "$(dialog)" = system-message ] || fail "the box about the cut world was $(dialog), not the system's"
    wait_until '[ -n "$(system_box)" ]' || fail "no window of the system's box in the window tree"
    box=$(system_box)
    xdotool windowfocus --sync "$box" || fail "the system's box took no focus"
    xdotool key Return
    ;;
painted)
    # The system's box is tried first, and a moment later the painted
    # box stands in its place.
    wait_until '[ "$(dialog)" = message ]' || fail "the box about the cut world was $(dialog), not the painted one"
    [ -z "$(system_box)" ] || fail "a window of the system's box stands on a display that cannot draw it"
    focus_window 1
    xdotool key Escape
    ;;
*) fail "the box is 'system' or 'painted', not '$expected'" ;;
esac
wait_until '[ "$(dialog)" = - ]' || fail "the $expected box about the cut world did not close"
wait_for "screen 0 running 0" || fail "the start screen did not come after the $expected box"
[ -z "$(system_box)" ] || fail "the system's box stands after it was closed"
focus_window 1
quit_program

if grep -q "cannot be loaded" "$errors"; then
  fail "the box about the cut world went to the error stream: $(cat "$errors")"
fi
echo "a cut world file was told in the $expected box, then the start screen came"
