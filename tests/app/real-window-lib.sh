# What the tests of the program on a virtual display share: the program
# writes its screen and the centres of its buttons to $trace (CORVANTA_TRACE),
# and the tests click them with a real pointer. Sourced, with $program set
# and $pid set by the test (or by start_at_club, with $club); the library
# makes the test's work folder, which its exit removes with the program.
work=$(mktemp -d)
trace=$work/trace
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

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

# With SHOT naming a file, a failure leaves a picture of the screen there.
fail() { echo "FAIL: $*" >&2; [ -n "${SHOT:-}" ] && xwd -root -silent > "$SHOT"; [ -f "$trace" ] && cut -c1-60 "$trace" >&2; exit 1; }

# Waits until the trace's line starts with the given words; a game set up
# on a loaded machine may take half a minute to come.
wait_for() {
    for _ in $(seq 300); do
        [ -f "$trace" ] && [[ "$(cat "$trace")" == "$1"* ]] && return 0
        sleep 0.1
    done
    return 1
}

# Waits until the shell condition $1 holds.
wait_until() {
    for _ in $(seq 50); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# A word of the trace by its label: field 0 is the first after it.
field() { awk -v label="$1" -v i="$2" '{ for (f = 1; f <= NF; ++f) if ($f == label) { print $(f + 1 + i); exit } }' "$trace"; }

# The centre of button $1 of the kind $2: nav (0-18, the default), sub
# (0-14) or ctl (0-7).
centre() { field "${2:-nav}" "$1" | tr , ' '; }

# The centre of visible row $1 (0-7) of the lineup screen's squad list.
row() {
    local top bottom
    top=$(field list 1)
    bottom=$(field list 3)
    local height=$(((bottom - top) / 8))
    echo "$(( ($(field list 0) + $(field list 2)) / 2 )) $((top + $1 * height + height / 2))"
}

# A rectangle comes into the trace with the paint that lays it out, which
# on a loaded machine may follow the trace line a test waited for.
click() {
    local at
    for _ in $(seq 50); do
        at=$(centre "$@")
        [ -n "$at" ] && [ "$at" != "-1 -1" ] && break
        sleep 0.1
    done
    [ -n "$at" ] && [ "$at" != "-1 -1" ] || fail "no rectangle for $*"
    # shellcheck disable=SC2086
    xdotool mousemove --sync $at click 1
}

# Starts the program with the given arguments; sets $pid.
start_program() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy CORVANTA_TRACE=$trace "$program" "$@" &
    pid=$!
}

# Waits $1 seconds (7 unless given: the start picture in the middle goes
# by itself) and gives the window the keyboard; sets $window.
focus_window() {
    sleep "${1:-7}"
    window=$(xdotool search --sync --name Corvanta | head -1)
    xdotool windowfocus --sync "$window" 2>/dev/null
}

# A new season shows its calculation first, which Escape closes.
close_season_calculation() {
    wait_until '[ "$(field dialog 0)" = season-calculation ]' || fail "the season's calculation did not come up"
    xdotool key Escape
    wait_until '[ "$(field dialog 0)" = - ]' || fail "Escape did not close the season's calculation"
}

# Starts the program with a new game at $club and waits on its lineup
# screen, its season's calculation closed, until the start picture has
# gone; sets $pid and $window.
start_at_club() {
    start_program --club "$club"
    wait_for "screen 1 running 0" || fail "the game did not come up on the lineup screen"
    focus_window
    close_season_calculation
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

# Escape asks to quit and Return confirms; a box of the running game (a
# warning, a report) may stand first, which Escape closes, and the next
# round asks to quit. Fails unless the program ends with 0.
quit_program() {
    for _ in 1 2 3 4; do
        xdotool key Escape
        sleep 0.5
        xdotool key Return
        for _ in $(seq 20); do
            kill -0 "$pid" 2>/dev/null || break 2
            sleep 0.1
        done
    done
    kill -0 "$pid" 2>/dev/null && fail "Escape and OK did not end the program"
    wait "$pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "the program ended with $status"
}
