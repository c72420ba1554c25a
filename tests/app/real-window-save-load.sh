#!/bin/bash
# Saving and loading in the real window, with a real pointer and keyboard:
# a game at a club is saved through the game menu's file browser and the
# program quits; started again, "load game" of the start screen brings back
# the same club on the same date. Run under a virtual
# display: real-window-save-load.sh <corvanta> <club>
set -u
program=$1
club=$2
name=000-real-window-$$  # sorts first in the file browser

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
save="$game/Save/$name.ksv"

# What the information panel shows: "date D club C".
shown() { sed -n 's/.* date \(.*\)$/\1/p' "$trace"; }

start_at_club

before=$(shown)
save_from_game_menu "$name" "$save"
quit_program

start_program
wait_for "screen 0 running 0" || fail "the start screen did not come up"
focus_window
load_first_listed_game
wait_for "screen 1 running 0" || fail "the loaded game did not come up on the lineup screen"
after=$(shown)
[ "$after" = "$before" ] || fail "saved '$before', loaded '$after'"
quit_program
echo "a game saved in the real window came back as it was: $after"
