# What the tests of the program on a virtual display share: the program
# writes its screen and the centres of its buttons to $trace (CORVANTA_TRACE),
# and the tests click them with a real pointer. Sourced, with $program set
# and $pid set by the test (or by start_at_club, with $club); the library
# makes the test's work folder, which its exit removes with the program.
work=$(mktemp -d)
trace=$work/trace
# The program may still be writing into the work folder when the test
# ends: it is given five seconds to go before it is killed outright, and
# only then is the folder removed, so that nothing is left behind.
stop_program() {
    [ -n "${pid:-}" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
}
trap 'stop_program; rm -rf "$work"' EXIT

# The program runs from a program folder of the test's own, so that what it
# writes there (its options, the save games, the highscore list) goes with
# the work folder and the build's program folder stays as the build made it:
# the program file is linked into it (copied where no link can be made), the
# rest of what the build put beside it is linked, and the folders the game
# writes are left for it to make.
game=$work/game
mkdir "$game"
for entry in "$(dirname "$program")"/*; do
    case "${entry##*/}" in
        "${program##*/}") ;;
        [Ss][Aa][Vv][Ee] | [Cc][Oo][Nn][Ff][Ii][Gg].[Dd][Aa][Tt]) ;;
        *) ln -s "$entry" "$game/" ;;
    esac
done
ln "$program" "$game/" 2>/dev/null || cp "$program" "$game/"
program=$game/${program##*/}

# With SHOT naming a file, a failure leaves a picture of the screen there;
# the state the trace last showed follows the failure's words.
fail() {
    echo "FAIL: $*" >&2
    [ -n "${SHOT:-}" ] && xwd -root -silent > "$SHOT"
    [ -f "$trace" ] && echo "screen running dialog box date phase clock: $(fields screen running dialog box date phase clock)" >&2
    exit 1
}

# The waits and loops of these tests run for a time, not for a number of
# rounds: a round takes longer on a loaded machine. "deadline N" is the
# time N seconds from now, and "before T" holds until it has come.
deadline() { echo $((SECONDS + $1)); }
before() { [ "$SECONDS" -lt "$1" ]; }

# Waits until the game stands on the screen the given words name ("screen
# 19 running 1": time runs on the status panel), with no box over it: a
# question over the screen holds the game and takes the clicks. A game set
# up on a loaded machine may take a minute to come.
wait_for() {
    local line end
    end=$(deadline 90)
    while before "$end"; do
        [ -f "$trace" ] && line=$(cat "$trace") && [[ "$line" == "$1"* && "$line" == *" dialog - "* ]] && return 0
        sleep 0.1
    done
    return 1
}

# Waits until the trace's line starts with the given words, whether a box
# stands over the screen or not: the information on the manager's nation
# comes over a new game's first screen.
wait_for_under_box() {
    local end
    end=$(deadline 90)
    while before "$end"; do
        [ -f "$trace" ] && [[ "$(cat "$trace")" == "$1"* ]] && return 0
        sleep 0.1
    done
    return 1
}

# Waits until the shell condition $1 holds, for $2 seconds (20 unless
# given): a click's answer may be slow to come on a loaded machine.
wait_until() {
    local end
    end=$(deadline "${2:-20}")
    while before "$end"; do
        eval "$1" && return 0
        sleep 0.1
    done
    eval "$1"
}

# A word of the trace by its label: field 0 is the first after it.
field() { awk -v label="$1" -v i="$2" '{ for (f = 1; f <= NF; ++f) if ($f == label) { print $(f + 1 + i); exit } }' "$trace"; }
# The first value of each label given, read from one look at the trace:
# two calls of field may see two different paints.
fields() {
  awk -v labels="$*" 'BEGIN { n = split(labels, want, " ") }
    { for (f = 1; f <= NF; ++f) for (k = 1; k <= n; ++k) if ($f == want[k] && !(k in got)) got[k] = $(f + 1) }
    END { line = ""; for (k = 1; k <= n; ++k) line = line (k > 1 ? " " : "") got[k]; print line }' "$trace"
}

# Closes the box the trace shows with Escape and waits until the trace no
# longer shows it. The trace is written when the program paints, so a
# closed box's name stays in it for a moment; an Escape sent on that old
# word would close the box that came after it, perhaps the one awaited.
escape_box() { leave_box Escape; }

# The same with the key $1 (Return takes a box's first answer).
leave_box() {
    local shown
    shown=$(fields dialog box)
    xdotool key "$1"
    wait_until '[ "$(fields dialog box)" != "$shown" ]' 5 || true
}

# Waits until time runs on the status panel: the game date moves on. A box
# the days bring (news of the club, a report) holds them; it is closed with
# Escape on the way. Fails when the date stands for a minute and a half.
wait_for_time_to_run() {
    local today now
    today=$(field date 0)
    local end
    end=$(deadline 90)
    while before "$end"; do
        now=($(fields screen running dialog date))
        [ "${now[0]}" = 19 ] && [ "${now[1]}" = 1 ] && [ "${now[3]}" != "$today" ] && return 0
        [ "${now[2]}" != - ] && escape_box
        sleep 0.1
    done
    return 1
}

# The centre of button $1 of the kind $2: nav (0-18, the default), sub
# (0-14) or ctl (0-7).
centre() { field "${2:-nav}" "$1" | tr , ' '; }

# The kind of the dialog that runs, its blanks as hyphens, or "-".
dialog() { field dialog 0; }

# The centre of lineup card $1 (0-19), -1 -1 where none is drawn.
card() { field cards "$1" | tr , ' '; }

# The centre of visible row $1 (0-7) of the lineup screen's squad list.
row() {
    local top bottom
    top=$(field list 1)
    bottom=$(field list 3)
    local height=$(((bottom - top) / 8))
    echo "$(( ($(field list 0) + $(field list 2)) / 2 )) $((top + $1 * height + height / 2))"
}

# The point in the middle of row $2 (0 the heading) of the statistics
# screen's list box $1 (0-2): a heading and seven rows inside a margin of a
# twentieth of the box's width.
statistics_list_row() {
    local box left top right bottom m
    box=$(field boxes "$1")
    IFS=, read -r left top right bottom <<< "$box"
    m=$(((right - left) / 20))
    echo "$(((left + right) / 2)) $((top + m + $2 * (bottom - top - 2 * m) / 8 + (bottom - top - 2 * m) / 16))"
}

# The centre of button $1 of the kind $2 once it is laid out: a rectangle
# comes into the trace with the paint that lays it out, which on a loaded
# machine may follow the trace line a test waited for. Fails when none
# comes.
laid_out_centre() {
    local at end
    end=$(deadline 20)
    while before "$end"; do
        at=$(centre "$@")
        [ -n "$at" ] && [ "$at" != "-1 -1" ] && echo "$at" && return 0
        sleep 0.1
    done
    return 1
}

# A click at the centre of button $1 of the kind $2.
click() {
    local at
    at=$(laid_out_centre "$@") || fail "no rectangle for $*"
    # shellcheck disable=SC2086
    xdotool mousemove --sync $at click 1
}

# A click at the point $1 $2.
at() { xdotool mousemove --sync "$1" "$2" click 1; }

# Presses at the point "$1", moves the pointer in two steps and releases
# it at the point "$2".
drag() {
    local from=($1) to=($2)
    sleep 0.5
    xdotool mousemove --sync "${from[0]}" "${from[1]}"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    xdotool mousemove --sync $(((from[0] + to[0]) / 2)) $(((from[1] + to[1]) / 2))
    sleep 0.2
    xdotool mousemove --sync "${to[0]}" "${to[1]}"
    sleep 0.2
    xdotool mouseup 1
    sleep 0.5
}

# Starts the program with the given arguments; sets $pid.
start_program() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy CORVANTA_TRACE=$trace "$program" "$@" &
    pid=$!
}

# Waits $1 seconds (7 unless given: the start picture in the middle goes
# by itself after six), then until the start picture has gone (its timer
# may be late on a loaded machine, and a click on it only takes it away),
# and gives the window the keyboard; sets $window.
focus_window() {
    sleep "${1:-7}"
    wait_until '[ "$(field start-picture 0)" = 0 ]' 60 || fail "the start picture did not go"
    window=$(xdotool search --sync --name Corvanta | head -1)
    xdotool windowfocus --sync "$window" 2>/dev/null
}

# National teams may offer a new game's manager a post, which Escape lets
# go; the information on his nation follows, which Escape closes too.
close_start_boxes() {
    wait_until '[ "$(field dialog 0)" = job-offers ] || [ "$(field dialog 0)" = nation-information ]' ||
        fail "neither the offers nor the nation information came up"
    if [ "$(field dialog 0)" = job-offers ]; then
        xdotool key Escape
        sleep 0.5
    fi
    wait_until '[ "$(field dialog 0)" = nation-information ]' ||
        fail "the nation information did not come up"
    xdotool key Escape
    wait_until '[ "$(field dialog 0)" = - ]' ||
        fail "Escape did not close the offers and the nation information"
}

# Starts the program with a new game at $club and waits on its lineup
# screen, the boxes of its start closed, until the start picture has gone;
# sets $pid and $window.
start_at_club() {
    start_program --club "$club"
    wait_for_under_box "screen 1 running 0" || fail "the game did not come up on the lineup screen"
    focus_window
    close_start_boxes
}

# The file browser's first row, where its layout puts it on a 1280 x 800
# screen; a test's save game named to sort first stands there.
readonly first_listed_file="560 300"

# A save game named to sort first in the program's save folder, taken away
# with the work folder when the test ends; sets $save.
first_listed_save() {
    save="$game/Save/000-real-window-$$.ksv"
    mkdir -p "$(dirname "$save")"
}

# On the start screen, "load game" opens the save game listed first.
load_first_listed_game() {
    click 1 ctl
    sleep 1
    # shellcheck disable=SC2086
    xdotool mousemove --sync $first_listed_file click 1
    sleep 0.5
    xdotool key Return
}

# Starts the program and loads $save (first_listed_save) from the start
# screen; waits on the saved game's lineup screen and sets $pid and $window.
start_from_save() {
    start_program
    wait_for "screen 0 running 0" || fail "the start screen did not come up"
    focus_window
    load_first_listed_game
    wait_for "screen 1 running 0" || fail "the saved game did not come up on the lineup screen"
}

# The game stands on the lineup screen for the user's match, before its
# kick-off or in a break.
# Both read from one look at the trace: the screen may change between two.
waits_for_user() { [ "$(fields running screen)" = "1 1" ]; }

# With time standing, the game menu's "save game" saves the game as $1
# into $2, a file of the program's save folder; fails unless it is written.
save_from_game_menu() {
    click 16  # the game menu
    wait_for "screen 17 running 0" || fail "the game menu did not open"
    click 3 btn  # "save game"
    sleep 1
    xdotool key ctrl+a
    xdotool type --delay 50 "$1"
    xdotool key Return
    local end
    end=$(deadline 30)
    while before "$end"; do [ -f "$2" ] && break; sleep 0.1; done
    [ -f "$2" ] || fail "no save game was written"
}

# Lets time run until the game waits for the user's match: boxes on the
# way (the question about an empty training week among them) are closed,
# and after the weekly report time is let run again. A command given runs
# at every look at the trace. Fails when the match day does not come.
run_to_user_match() {
    local end
    end=$(deadline 150)
    while before "$end"; do
        waits_for_user && return 0
        if [ "$(dialog)" != - ]; then
            xdotool key Escape
        elif [ "$(field running 0)" = 0 ]; then
            # The pointer may still stand on the button from the last week.
            xdotool mousemove 0 0
            click 18
        fi
        "${@:-:}"
        sleep 0.1
    done
    fail "the club's match day did not come"
}

# The match's controls of the match day: "start match", the speed bar and
# the text-speed bar.
readonly start_match_control=3 speed_control=2 text_speed_control=4

# From the lineup screen the match is started and its overview confirmed
# (and an incomplete lineup played all the same); fails unless the match
# screen comes after the overview.
kick_off() {
    click $start_match_control ctl
    local overview=0
    local end
    end=$(deadline 40)
    while before "$end"; do
        [ "$(field screen 0)" = 4 ] && break
        if [ "$(dialog)" != - ]; then
            [ "$(dialog)" = match-overview ] && overview=1
            leave_box Return
        fi
        sleep 0.1
    done
    [ "$(field screen 0)" = 4 ] || fail "the match did not start"
    [ "$overview" = 1 ] || fail "no match overview came before the kick-off"
}

# The match clock stands for $1 seconds; it fails with "the clock ran on $2".
clock_stands() {
    held=$(field clock 0)
    sleep "$1"
    [ "$(field clock 0)" = "$held" ] || fail "the clock ran on $2"
}
# The clock moves on from where it stood; it fails with "the clock stood
# still $1". A line held on the court stops the clock for the text-speed's
# ticks, and several may be waiting.
clock_moves() {
    local end
    end=$(deadline 40)
    while before "$end"; do
        [ "$(field clock 0)" != "$held" ] && return
        sleep 0.1
    done
    fail "the clock stood still $1"
}

# Escape asks whether to quit; while the box is up the match stands, and
# cancelled it goes on.
escape_holds_the_match() {
    xdotool key Escape
    wait_until '[ "$(dialog)" != "-" ]' || fail "Escape opened no box over the live match"
    clock_stands 1.5 "behind the quit box"
    xdotool key Escape
    wait_until '[ "$(dialog)" = "-" ]' || fail "Escape did not close the quit box"
    clock_moves "after the quit box"
}

# The fastest play and no pause for a line: clicks near the right ends of
# the speed and text-speed bars, apart, so that the second is not taken
# for a double click. The match may reach its break meanwhile, and the
# lineup screen of the break shows no bars: the text speed is left then.
hurry_the_match() {
    local at
    at=($(laid_out_centre $speed_control ctl)) || fail "no speed bar"
    xdotool mousemove --sync $((at[0] * 2 - 8)) "${at[1]}" click 1
    wait_until '[ "$(field speed 0)" -ge 55 ]' || fail "the speed bar set $(field speed 0)"
    sleep 0.5
    at=($(laid_out_centre $text_speed_control ctl)) || { waits_for_user && return 0; fail "no text-speed bar"; }
    xdotool mousemove --sync $((at[0] * 2 - 8)) "${at[1]}" click 1
    wait_until '[ "$(field text 0)" = 0 ] || waits_for_user' || fail "the text-speed bar set $(field text 0)"
}

# Plays on to the report page after the final whistle, the match started
# again from the lineup screen after each break; sets $breaks to the phase
# of the match day and its clock at each break, as "phase:clock" (the
# phases of MatchDayClock: 64 the second half, whose clock starts at 0).
play_to_the_report() {
    breaks=""
    local end
    end=$(deadline 240)
    while before "$end"; do
        [ "$(field screen 0)" = 5 ] && return 0
        if waits_for_user; then
            local at_break
            at_break=$(field phase 0):$(field clock 0)
            [ "${breaks##* }" = "$at_break" ] || breaks="$breaks $at_break"
            xdotool mousemove 0 0  # the pointer may stand on the control from the last break
            click $start_match_control ctl
        fi
        sleep 0.1
    done
    fail "the report page did not follow the final whistle"
}

# With time standing, the finances group's sub-button "transfer list" opens
# the transfer list on the player pool; sorted by price, the dearest player
# of another club (or without one) is chosen and "negotiate" asks for a
# day. The dearest rows may hold the club's own players, whom "negotiate"
# offers to take from the list: that question is turned down and the next
# row tried. In a window of 1280 × 800 the transfer list stands in the
# middle with its price header, rows and "negotiate" here. Fails unless
# the meeting date dialog runs.
ask_for_a_meeting_date() {
    local -r finances=6 transfer_list=10
    local -r price_header="793 189" first_row_y=219 row_height=30 row_x=400 negotiate="959 138"
    local row
    click $finances
    wait_for "screen 7 running 0" || fail "the finances button did not lead to the year overview"
    click $transfer_list sub
    wait_until '[ "$(dialog)" = transfer-list ]' || fail "the sub-button opened no transfer list"
    sleep 0.5
    # shellcheck disable=SC2086
    at $price_header
    sleep 0.3
    for row in 0 1 2 3 4 5; do
        at $row_x $((first_row_y + row * row_height))
        sleep 0.3
        # shellcheck disable=SC2086
        at $negotiate
        wait_until '[ "$(dialog)" != transfer-list ]' || fail "\"negotiate\" did nothing on row $row"
        [ "$(dialog)" = meeting-date ] && return 0
        xdotool key Escape
        wait_until '[ "$(dialog)" = transfer-list ]' || fail "the question on row $row did not close"
    done
    fail "no row of another club's player asked for a day"
}

# Lets time run (from "start week", index 18 of the navigation) until the
# dialog $1 runs with a title matching the pattern $2 (blanks as hyphens);
# the boxes on the way (the question about an unplanned training week among
# them) are closed with Escape, and time is let run again after each week.
# Fails when it does not come within two and a half minutes.
run_until_dialog() {
    local shown
    local end
    end=$(deadline 150)
    while before "$end"; do
        shown=$(dialog)
        # shellcheck disable=SC2053
        [ "$shown" = "$1" ] && [[ "$(field box 0)" == $2 ]] && return 0
        [ "$shown" != - ] && escape_box
        [ "$shown" = - ] && [ "$(field running 0)" = 0 ] && click 18
        sleep 0.2
    done
    fail "no $1 \"$2\" came"
}

# Waits $1 seconds at most for the program to end; fails unless it has
# ended, and with 0 ("$2" says when or how it was to end).
program_ends() {
    local end status
    end=$(deadline "$1")
    while before "$end" && kill -0 "$pid" 2>/dev/null; do
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end $2"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "the program ended $2 with $status"
}

# Escape asks to quit and Return confirms; a box of the running game (a
# warning, a report, a dialog) may stand first, which Escape closes, and
# the next round asks to quit. Each key waits for what the one before it
# brings: on a loaded machine a Return sent before the question has come
# would be lost, and the next round's Escape would take the question away.
# Fails unless the program ends with 0.
quit_program() {
    local shown end
    for _ in 1 2 3 4 5; do
        shown=$(dialog)
        xdotool key Escape
        wait_until '[ "$(dialog)" != "$shown" ]' 10
        [ "$(dialog)" = - ] && continue
        xdotool key Return
        end=$(deadline 5)
        while before "$end" && kill -0 "$pid" 2>/dev/null; do
            sleep 0.1
        done
        kill -0 "$pid" 2>/dev/null || break
    done
    program_ends 1 "by Escape and OK"
}

# The world editor, which "edit game data" opens on the start screen (a
# world file of the test's own in place of the build's behind a link).
readonly edit_game_data=2
readonly world=$game/Welt.kwl
own_world_file() { cp --remove-destination "$(readlink -f "$world")" "$world"; }

# The centre of a part of the world editor on the screen: ok, cancel or
# item (the selected item of the tree, or its first while none is).
editor_part() {
    local index
    case $1 in ok) index=0 ;; cancel) index=1 ;; item) index=2 ;; esac
    field world-editor "$index" | tr , ' '
}
# The selected item's path of values, dotted ("0.1.0.3"), or "-".
tree_path() { field world-editor 3; }

# Clicks into an entry line at "$1 $2", selects all it holds and types "$3".
retype() {
    at "$1" "$2"
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 40 "$3"
    sleep 0.3
}
