#!/bin/bash
# Games one after another in one run of the real program, with a real
# pointer and keyboard. The days are made short in the game options first.
# A new game through the wizard at the first club with the first national
# team is saved through the game menu and played to its first match day;
# the game menu's "new game" leads back to the start screen, where a second
# new game begins the same way and plays to its first match day; then the
# game menu's "load game" brings back the first game on its saved date,
# which plays to its first match day again. Each match is played hurried,
# and the weekly report after it stops time. The wizard's places are where
# its layout puts them on a 1280 x 800 screen. Run under a virtual display:
# real-window-games-in-a-row.sh <corvanta>
set -u
program=$1

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save
name=$(basename "$save" .ksv)

readonly select_first_club="638 476"
readonly first_national_team="820 479"
readonly auto=7 continue=0
readonly national_team=17 game_menu=16 new_game=0 load_game=4

# What the information panel shows: "date D club C".
shown() { sed -n 's/.* date \(.*\)$/\1/p' "$trace"; }

# "game options" of the start screen: "speed" dragged to its right end.
shortest_days() {
    click 3 ctl
    wait_until '[ "$(dialog)" = game-options ]' || fail "\"game options\" opened no dialog"
    wait_until '[ "$(field options-speed 2)" != - ]' || fail "the game options put no slider into the trace"
    local thumb
    thumb=$(field options-speed 0 | tr , ' ')
    drag "$thumb" "$(($(field options-speed 1) + 40)) ${thumb#* }"
    # shellcheck disable=SC2046
    at $(field options-ok 0 | tr , ' ')
    wait_until '[ "$(dialog)" = - ]' || fail "the game options' OK picture did not close them"
    [ "$(field ticks-per-day 0)" = 4 ] || fail "the game options left $(field ticks-per-day 0) ticks per day"
}

# "start new game": "select first club", then on the club page the first
# nation, league and club and the first national team.
new_game_at_first_club() {
    click 0 ctl
    wait_until '[ "$(dialog)" = new-game ]' || fail "\"start new game\" opened $(dialog)"
    sleep 1
    # shellcheck disable=SC2086
    at $select_first_club
    sleep 0.5
    xdotool key Return  # to the choice of the club
    sleep 0.5
    # shellcheck disable=SC2086
    at $first_national_team
    sleep 0.5
    xdotool key Return
    wait_for_under_box "screen 1 running 0" || fail "the wizard did not lead to a club's lineup screen"
    close_start_boxes
    click $national_team
    wait_for "screen 18 running 0" || fail "the wizard gave the manager no national team"
}

# The club's match waiting on the lineup screen is started with the
# assistant's lineup, its overview confirmed, and played hurried to the
# report page; a match decided before its kick-off is not played live.
play_user_match() {
    click $auto btn
    sleep 0.3
    click $start_match_control ctl
    local end
    end=$(deadline 40)
    local now
    while before "$end"; do
        # One look at the trace: the match screen may come between two.
        now=($(fields screen running dialog))
        [ "${now[0]}" = 4 ] && break
        [ "${now[0]} ${now[1]}" = "1 1" ] || [ "${now[2]}" != - ] || return 0
        [ "${now[2]}" != - ] && xdotool key Return
        sleep 0.1
    done
    [ "$(field screen 0)" = 4 ] || fail "the match did not start"
    hurry_the_match
    play_to_the_report
}

# Time runs into the club's first match day and on, each match of the
# club played, until the weekly report stops it on the lineup screen; the
# report and figures after a match day are left by their continue
# control, the boxes on the way closed.
play_first_match_day() {
    run_to_user_match
    echo "a match day: $(shown)"
    play_user_match
    local end
    end=$(deadline 300)
    while before "$end"; do
        if waits_for_user; then
            play_user_match
            continue
        fi
        local now
        now=($(fields screen running dialog))
        [ "${now[*]}" = "1 0 -" ] && return 0
        if [ "${now[2]}" != - ]; then
            escape_box
        elif [ "${now[0]}" = 5 ] || [ "${now[0]}" = 6 ]; then
            xdotool mousemove 0 0  # the pointer may stand on the control already
            click $continue ctl
        fi
        sleep 0.2
    done
    fail "time did not stop after the match day"
}

# With time standing, an item of the game menu.
game_menu_item() {
    click $game_menu
    wait_for "screen 17 running 0" || fail "the game menu did not open"
    click "$1" btn
}

start_program
wait_for "screen 0 running 0" || fail "the start screen did not come up"
focus_window
shortest_days

new_game_at_first_club
saved=$(shown)
save_from_game_menu "$name" "$save"
play_first_match_day

game_menu_item $new_game
sleep 1
xdotool key Return  # yes, quit the game
wait_for "screen 0 running 0" || fail "the game menu's \"new game\" did not lead to the start screen"
new_game_at_first_club
play_first_match_day

game_menu_item $load_game
sleep 1
# shellcheck disable=SC2086
xdotool mousemove --sync $first_listed_file click 1
sleep 0.5
xdotool key Return
wait_until '[ "$(shown)" = "$saved" ]' || fail "the game menu loaded '$(shown)', not the game saved at '$saved'"
play_first_match_day
quit_program
echo "two new games and a load played to their first match days in one run"
