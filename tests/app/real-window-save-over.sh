#!/bin/bash
# The question before a save game is written over, in the real window, with
# a real pointer and keyboard: with a save game in the folder, "save game"
# with its name typed in other capitals and the OK picture asks "file
# exists"; cancel leaves the file as it was, OK writes the game over that
# very file and makes no other. Run under a virtual display:
# real-window-save-over.sh <corvanta> <club>
set -u
program=$1
club=$2

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
mkdir -p "$game/Save"
kept="$game/Save/Kept-Game-$$.ksv"
typed="kEPT-gAME-$$"
printf 'another game' > "$work/other"
cp "$work/other" "$kept"
unchanged() { cmp -s "$kept" "$work/other"; }

# The OK picture of the file browser, then the question it asks.
ask_over_kept() {
    wait_until '[ "$(dialog)" = file-browser ] && [ "$(field browser-ok 0)" != - ]' ||
        fail "\"save game\" opened no file browser"
    # shellcheck disable=SC2046
    at $(field browser-ok 0 | tr , ' ')
    wait_until '[ "$(field box 0)" = file-exists ]' ||
        fail "the name '$typed' in other capitals was taken without the question"
}

start_at_club
click 16  # the game menu
wait_for "screen 17 running 0" || fail "the game menu did not open"
click 3 btn  # "save game"
sleep 1
xdotool key ctrl+a
xdotool type --delay 50 "$typed"
ask_over_kept
xdotool key Escape
wait_until '[ "$(dialog)" = file-browser ]' || fail "cancelling the question closed the file browser"
unchanged || fail "cancelling the question wrote over the file"

ask_over_kept
xdotool key Return
end=$(deadline 30)
while before "$end" && unchanged; do sleep 0.1; done
unchanged && fail "confirming the question did not write the game over the file"
saves=$(find "$game/Save" -maxdepth 1 -iname '*.ksv*' | wc -l)
[ "$saves" = 1 ] || fail "the save made $saves files where one was: $(ls "$game/Save")"
quit_program
echo "a save game named in other capitals was written over only after the question"
