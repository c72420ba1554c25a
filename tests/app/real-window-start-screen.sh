#!/bin/bash
# The program on a virtual display, from a program folder of its own: it
# shows the start picture, then the start screen, checks the menu on the
# screen read back, clicks "quit" by itself and must end with 0
# (CORVANTA_SELF_TEST names the screenshot). Run under a virtual display:
# real-window-start-screen.sh <corvanta> <screenshot>
set -u
program=$1
screenshot=$2

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy CORVANTA_SELF_TEST=$screenshot "$program" &
pid=$!
wait "$pid"
