#!/bin/bash
# The league, team export and cup editors in the real window, with a real
# pointer and keyboard: in the world editor's tree the first league is
# right-clicked; its editor gets a new name, its area's right edge moves
# by a click on the map, and its first club goes out as an export file.
# The next league's editor imports that file, which puts the club at its
# table's end. The nation's cup editor, right-clicked in the tree, gets
# one more place. OK writes the world; the simulation of a new game on it
# lists the league by its new name and the club in its new league, and
# "start new game" reads it. Each step is read back from the trace.
# Run under a virtual display:
# real-window-league-editor.sh <corvanta> <corvanta_simulate>
set -u
program=$1
simulate=$2

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

own_world_file

league_part() { field "league-$1" 0 | tr , ' '; }
cup_part() {
    local index
    case $1 in ok) index=0 ;; plus) index=1 ;; row) index=2 ;; places) index=3 ;; esac
    field cup-editor "$index" | tr , ' '
}

# Steps through the tree with a key until the selected path matches.
key_until() {
    for _ in $(seq 30); do
        [[ "$(tree_path)" =~ $2 ]] && return 0
        xdotool key "$1"
        sleep 0.3
    done
    [[ "$(tree_path)" =~ $2 ]] || fail "$1 stopped at $(tree_path), not $2"
}

# Right-clicks the selected item and waits for the dialog it opens.
right_click_for() {
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(editor_part item) click 3
    wait_until "[ \"\$(dialog)\" = $1 ]" || fail "the right click on $(tree_path) opened $(dialog)"
    sleep 0.5
}


readonly new_name="Neue Liga"

start_program
wait_for "screen 0 running 0" || fail "the start screen did not come up"
focus_window
click $edit_game_data ctl
wait_until '[ "$(dialog)" = edit-world ]' || fail "\"edit game data\" opened $(dialog)"
sleep 0.5
# shellcheck disable=SC2046
at $(editor_part item)
wait_until '[ "$(tree_path)" = 0 ]' || fail "a click on the first item selected $(tree_path)"
key_until Right '^0\.0\.0$'
sleep 0.5

# The first league: a new name, the area's right edge moved, a club
# exported (the one file in "Export", so the import's browser lists it
# first, at first_listed_file).
right_click_for edit-league
# shellcheck disable=SC2046
retype $(league_part name) "$new_name"
[ "$(field league-name 1)" = "${new_name// /_}" ] || fail "the league's name line holds $(field league-name 1)"
IFS=, read -r left top right bottom <<<"$(field league-area 0)"
read -r map_x map_y <<<"$(league_part map)"
edge=$((right + 4 < 250 ? right + 4 : right - 1))
at $((map_x + edge)) $((map_y + bottom))
wait_until "[ \"\$(field league-area 0)\" = $left,$top,$edge,$bottom ]" ||
    fail "a click at $edge,$bottom made the area $(field league-area 0), not $left,$top,$edge,$bottom"
# shellcheck disable=SC2046
at $(league_part row)
sleep 0.3
# shellcheck disable=SC2046
at $(league_part export)
wait_until '[ "$(dialog)" != edit-league ]' || fail "\"export\" opened no file browser"
sleep 0.5
xdotool key Return
wait_until '[ "$(dialog)" = edit-league ]' || fail "the export's browser left $(dialog)"
exported=$(find "$game/Export" -type f 2>/dev/null | head -n 1)
[ -n "$exported" ] || fail "\"export\" wrote no file into Export"
club=$(basename "${exported%.*}")
# shellcheck disable=SC2046
at $(league_part ok)
wait_until '[ "$(dialog)" = edit-world ]' || fail "the league editor's OK left $(dialog)"
sleep 0.5

# The next league imports the club.
key_until Down '^0\.0\.1$'
right_click_for edit-league
other=$(field league-name 1)
rows=$(field league-rows 0)
# shellcheck disable=SC2046
at $(league_part import)
wait_until '[ "$(dialog)" != edit-league ]' || fail "\"import\" opened no file browser"
sleep 0.5
# shellcheck disable=SC2086
xdotool mousemove --sync $first_listed_file click 1
sleep 0.5
xdotool key Return
wait_until '[ "$(dialog)" = edit-league ]' || fail "the import's browser left $(dialog)"
wait_until "[ \"\$(field league-rows 0)\" = $((rows + 1)) ]" || fail "the import left $(field league-rows 0) clubs, not $((rows + 1))"
# shellcheck disable=SC2046
at $(league_part ok)
wait_until '[ "$(dialog)" = edit-world ]' || fail "the second league editor's OK left $(dialog)"
sleep 0.5

# The national cup gets one more place.
key_until Down '^0\.0\.256$'
right_click_for edit-cup
places=$(cup_part places)
# shellcheck disable=SC2046
at $(cup_part row)
sleep 0.3
# shellcheck disable=SC2046
at $(cup_part plus)
wait_until "[ \"\$(cup_part places)\" = $((places + 1)) ]" || fail "\"plus 1\" left the cup at $(cup_part places) places"
# shellcheck disable=SC2046
at $(cup_part ok)
wait_until '[ "$(dialog)" = edit-world ]' || fail "the cup editor's OK left $(dialog)"

# shellcheck disable=SC2046
at $(editor_part ok)
wait_until '[ "$(dialog)" = - ]' || fail "OK did not close the world editor: $(dialog)"
# The world is written after the editor has closed.
wait_until 'grep -aq "$new_name" "$world"' || fail "the written world holds no league \"$new_name\""

# A new game on the written world: the league by its new name, the club in
# the league that imported it.
(cd "$work" && "$simulate" --world "$world" --seasons 1 --seed 1 > "$work/season.txt" 2>&1) ||
    fail "the simulation did not run on the written world"
grep -q -- "- $new_name\$" "$work/season.txt" || fail "the new game has no league \"$new_name\""
awk -v league="${other//_/ }" -v club="$club" '
    / - / && !/\|/ { inside = (index($0, "- " league) > 0) }
    inside && index($0, club) { found = 1 }
    END { exit !found }' "$work/season.txt" || fail "the new game has no \"$club\" in \"${other//_/ }\""

click 0 ctl
wait_until '[ "$(dialog)" = new-game ]' || fail "the written world started no new game: $(dialog)"
xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "the new game's wizard did not close"
quit_program
echo "a league renamed and its area moved, a club exported and imported into the next league and a cup place added reached the written world"
