#!/bin/bash
# The world editor in the real window, with a real pointer and keyboard:
# on the start screen "edit game data" opens it on the world file; the tree
# is opened down to the first club (the right arrow opens an item, then
# steps into it), the club is clicked and right-clicked, which opens its
# editor: the club gets a new name and, in the player editor, its first
# player a new height; OK, OK writes the world back beside the file and
# moves it into place: a new file, which "start new game" reads and the
# editor shows again with the new name and height. Edited again and
# cancelled, the file stays byte for byte as it was. Each step is read back
# from the program's trace.
# Run under a virtual display: real-window-world-editor.sh <corvanta>
set -u
program=$1

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

own_world_file


open_world_editor() {
    click $edit_game_data ctl
    wait_until '[ "$(dialog)" = edit-world ]' || fail "\"edit game data\" opened $(dialog)"
    sleep 0.5
}

# Clicks the first item, then opens the tree with the right arrow until a
# club (four values: continent, nation, league, club) is selected, and
# clicks that club.
select_first_club() {
    # shellcheck disable=SC2046
    at $(editor_part item)
    wait_until '[ "$(tree_path)" = 0 ]' || fail "a click on the first item selected $(tree_path)"
    for _ in $(seq 8); do
        [[ "$(tree_path)" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] && break
        xdotool key Right
        sleep 0.3
    done
    [[ "$(tree_path)" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the right arrow stopped at $(tree_path)"
    sleep 0.5  # the click is no double click
    local club
    club=$(tree_path)
    # shellcheck disable=SC2046
    at $(editor_part item)
    sleep 0.3
    [ "$(tree_path)" = "$club" ] || fail "a click on the club $club selected $(tree_path)"
}

# Right-clicks the selected item, which opens its editor; an editor that
# comes up is left with Escape. The tree is built anew on the same item.
right_click_selected() {
    local selected
    selected=$(tree_path)
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(editor_part item) click 3
    sleep 1
    if [ "$(dialog)" != edit-world ]; then
        xdotool key Escape
        wait_until '[ "$(dialog)" = edit-world ]' || fail "the editor the right click opened did not close"
    fi
    [ "$(tree_path)" = "$selected" ] || fail "after the right click $(tree_path) was selected, not $selected"
}

# Presses OK or Cancel and waits for the start screen.
close_world_editor() {
    # shellcheck disable=SC2046
    at $(editor_part "$1")
    wait_until '[ "$(dialog)" = - ]' || fail "\"$1\" did not close the world editor, $(dialog) is open"
}

# The club editor's and the player editor's words: a centre "x y" or a text.
team_part() { field "team-$1" 0 | tr , ' '; }
team_word() { field "team-$1" "${2:-0}"; }
player_part() { field "edit-player-$1" 0 | tr , ' '; }
player_word() { field "edit-player-$1" 1; }


# Right-clicks the selected club: its editor opens.
open_club_editor() {
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(editor_part item) click 3
    wait_until '[ "$(dialog)" = edit-team ]' || fail "the right click on the club opened $(dialog)"
    sleep 0.5
}

# Selects the club's first squad row and opens it in the player editor.
open_first_player() {
    # shellcheck disable=SC2046
    at $(team_part row)
    wait_until '[ "$(team_word selected)" = 0 ]' || fail "a click on the first row selected $(team_word selected)"
    # shellcheck disable=SC2046
    at $(team_part edit)
    wait_until '[ "$(dialog)" = edit-player ]' || fail "\"edit\" opened $(dialog)"
    sleep 0.5
}

readonly new_name="Neuer Klub"
readonly new_height=201

start_program
wait_for "screen 0 running 0" || fail "the start screen did not come up"
focus_window
before=$(stat -c %i "$world")
open_world_editor
select_first_club
right_click_selected
club=$(tree_path)
open_club_editor
# shellcheck disable=SC2046
retype $(team_part name) "$new_name"
[ "$(team_word name 1)" = "${new_name// /_}" ] || fail "the club's name line holds $(team_word name 1)"
open_first_player
# shellcheck disable=SC2046
retype $(player_part height) $new_height
[ "$(player_word height)" = $new_height ] || fail "the height line holds $(player_word height)"
# shellcheck disable=SC2046
at $(player_part ok)
wait_until '[ "$(dialog)" = edit-team ]' || fail "the player editor's OK left $(dialog)"
# shellcheck disable=SC2046
at $(team_part ok)
wait_until '[ "$(dialog)" = edit-world ]' || fail "the club editor's OK left $(dialog)"
[ "$(tree_path)" = "$club" ] || fail "after the club's editor $(tree_path) was selected, not $club"
close_world_editor ok
# The world is written after the editor has closed.
wait_until '[ "$(stat -c %i "$world")" != "$before" ]' || fail "OK did not write the world file anew"
grep -aq "$new_name" "$world" || fail "the written world holds no club \"$new_name\""
cp "$world" "$work/written.kwl"

click 0 ctl  # "start new game" reads the written world
wait_until '[ "$(dialog)" = new-game ]' || fail "the written world started no new game: $(dialog)"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "the new game's wizard did not close"

# The editor reads the written file: the club and its player as edited.
open_world_editor
select_first_club
open_club_editor
[ "$(team_word name 1)" = "${new_name// /_}" ] || fail "the world read again names the club $(team_word name 1)"
open_first_player
[ "$(player_word height)" = $new_height ] || fail "the world read again gives the player $(player_word height) cm"
xdotool key Escape
wait_until '[ "$(dialog)" = edit-team ]' || fail "Escape left the player editor for $(dialog)"
xdotool key Escape
wait_until '[ "$(dialog)" = edit-world ]' || fail "Escape left the club editor for $(dialog)"
close_world_editor cancel
cmp -s "$world" "$work/written.kwl" || fail "Cancel changed the world file"
quit_program
echo "the world editor renamed a club and a player's height on OK, a new game read it, and Cancel kept it"
