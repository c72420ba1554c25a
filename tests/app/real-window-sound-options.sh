#!/bin/bash
# The sound options in the real window, with a real pointer: on the start
# screen "sound options" show the shipped music folder's titles in the
# playlist; "clear all" empties it, "transfer all" takes the whole folder
# again, the first title is removed and OK gives the settings back, which
# the start screen keeps in the options file: after a restart the playlist
# holds one title fewer than the folder. Emptied and cancelled, the next
# start still shows it so. Each step is read back from the program's trace.
# Run under a virtual display: real-window-sound-options.sh <corvanta>
set -u
program=$1

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

readonly sound_options=4

# The centre of a part of the sound options on the screen.
part() { field "sound-$1" 0 | tr , ' '; }
playlist() { field sound-playlist 0; }
# Presses a part and waits until the playlist holds $2 titles.
press() {
    # shellcheck disable=SC2046
    at $(part "$1")
    wait_until "[ \"\$(playlist)\" = $2 ]" || fail "\"$1\" left $(playlist) titles in the playlist, not $2"
    sleep 0.5  # the next press is no double click
}

open_sound_options() {
    start_program
    wait_for "screen 0 running 0" || fail "the start screen did not come up"
    focus_window
    click $sound_options ctl
    wait_until '[ "$(dialog)" = sound-options ]' || fail "\"sound options\" opened $(dialog)"
    sleep 0.5
}

open_sound_options
titles=$(playlist)
[ "$titles" -gt 1 ] || fail "the playlist holds $titles titles of the shipped music folder"
press transfer 0   # "clear all"
press transfer "$titles"  # "transfer all"
# shellcheck disable=SC2046
at $(part row)
sleep 0.5
press remove $((titles - 1))
# shellcheck disable=SC2046
at $(part ok)
wait_until '[ "$(dialog)" = - ]' || fail "the OK picture did not close the sound options"
quit_program

open_sound_options
[ "$(playlist)" = $((titles - 1)) ] || fail "after a restart the playlist holds $(playlist) titles, not $((titles - 1))"
press transfer 0
# shellcheck disable=SC2046
at $(part cancel)
wait_until '[ "$(dialog)" = - ]' || fail "the cancel picture did not close the sound options"
quit_program

open_sound_options
[ "$(playlist)" = $((titles - 1)) ] || fail "the cancelled sound options changed the playlist to $(playlist) titles"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the sound options"
quit_program
echo "the playlist of $((titles - 1)) titles survived a restart, and cancel kept it"
