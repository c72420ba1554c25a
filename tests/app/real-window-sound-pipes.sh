#!/bin/bash
# Named pipes in the place of sound files, in the real window: in a program
# folder whose start title (Sound/Start.mp3) and whistle (Effekte/Pfiff.wav)
# are pipes that nobody writes, the program passes both over, reaches the
# start screen and quits with 0; opening either once waited for a writer
# for good. Read back from the program's trace. Run under a virtual
# display: real-window-sound-pipes.sh <corvanta>
set -u
program=$1

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

# The folder $1 of the program folder, linked from the build's, becomes the
# test's own, each of its files linked but $2, which becomes a pipe.
pipe_in() {
    local original
    original=$(readlink -f "$game/$1")
    [ -d "$original" ] || fail "the program folder has no folder $1"
    rm "$game/$1"
    mkdir "$game/$1"
    ln -s "$original"/* "$game/$1/"
    rm -f "$game/$1/$2"
    mkfifo "$game/$1/$2"
}

pipe_in Sound Start.mp3
pipe_in Effekte Pfiff.wav
start_program
wait_for "screen 0 running 0" || fail "the start screen did not come up with pipes as the start title and an effect"
focus_window
quit_program
echo "with pipes as the start title and an effect the start screen came up"
