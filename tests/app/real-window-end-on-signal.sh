#!/bin/bash
# The program ends on SIGTERM and SIGINT as the game menu's "quit" ends it,
# with 0, within a second, whatever box stands: SIGTERM behind the
# information on the manager's nation that a new game at a club opens at
# once, SIGINT on the lineup screen once the boxes of the start are closed. Run under a
# virtual display: real-window-end-on-signal.sh <corvanta> <club>
set -u
program=$1
club=$2

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

# Sends the signal $1 and fails unless the program has ended with 0 ten
# seconds later, a second for the ending and the rest for a loaded machine.
ends_on() {
    kill "-$1" "$pid"
    program_ends 10 "by $1 $2"
}

start_program --club "$club"
wait_for_under_box "screen 1 running 0" || fail "the game did not come up on the lineup screen"
wait_until '[ "$(dialog)" = job-offers ] || [ "$(dialog)" = nation-information ]' ||
    fail "no box of the start came up"
ends_on TERM "behind a box of the start"

rm -f "$trace"
start_at_club
ends_on INT "on the lineup screen"
