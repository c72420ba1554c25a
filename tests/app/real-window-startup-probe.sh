#!/bin/bash
# "--startup-probe-quit" prints the start-up's figures and ends the program
# with 0 after its first picture: on the start screen, at a club, where the
# boxes of the start open at once, and without a world, which a box looks
# for before the window stands. Run under a virtual display:
# real-window-startup-probe.sh <corvanta> <club>
set -u
program=$1
club=$2

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

# Starts the program with the probe and the arguments given; fails unless
# it ends with 0 within a minute, its figures printed.
probe() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --startup-probe-quit "$@" 2> "$work/stderr" &
    pid=$!
    program_ends 60 "after its first picture ($*)"
    grep -Eq "^corvanta: startup probe: first frame [0-9]+ ms after process start, peak RSS [0-9]+ MiB$" \
        "$work/stderr" || fail "no start-up figures ($*): $(cat "$work/stderr")"
}

probe
probe --club "$club"
rm "$world"
probe
