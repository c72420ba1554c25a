#!/bin/bash
# A rise of the manager's coaching level in the real window, with a real
# pointer and keyboard: a game on the eve of a fourth season week's Monday
# (written by the match-day-save tool), whose manager's evaluation deserves
# five levels more than his and whose first group's progress is past its
# threshold, is loaded from the start screen and time runs into that
# Monday. The weekly report brings "successful work" with the new skill's
# card; the Monday's steps raise his level and open "distribut skills",
# which says "improved by 1 level". Plus pressed more often than there are
# points to give shows "too many skills points distributed"; OK, and
# the six group points sum to six times his new level. Each step is read
# back from the program's trace. Run under a virtual display:
# real-window-skill-levels.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

readonly start_week=18
readonly groups=6

"$saver" --club "$club" --out "$save" --before-level-rise || fail "no save game on the eve of a level check"

# The $2 words after the label $1, from one look at the trace.
words() {
    awk -v label="$1" -v n="$2" '{ for (f = 1; f <= NF; ++f) if ($f == label) {
        line = $(f + 1); for (i = 2; i <= n; ++i) line = line " " $(f + i); print line; exit } }' "$trace"
}
# The sum of the words given.
sum() { local s=0 v; for v in "$@"; do s=$((s + v)); done; echo $s; }

# The new skill's card: "successful work" shows the newest of his skills,
# one more than he had. Closed with Return.
card_seen=0
check_card() {
    local seen
    seen=($(fields box card skills))
    [ "${seen[0]}" = successful-work ] || fail "the coaching skill dialog came as '${seen[0]}'"
    [ "${seen[2]}" = $((skills + 1)) ] || fail "he holds ${seen[2]} skills at the card, not $((skills + 1))"
    [ "${seen[1]}" = $((skills)) ] || fail "the card shows his skill ${seen[1]}, not his newest, $skills"
    card_seen=1
    xdotool key Return
    wait_until '[ "$(dialog)" != coaching-skill ]' || fail "Return did not close the coaching skill dialog"
}

# "distribut skills": the level has risen by one, and the groups' plus
# buttons are pressed in turn once more than there are points to give, two
# rows or more apart, so that no press is taken for the second of a double
# click; OK stores the points.
readonly press_order="0 3 1 4 2 5"
risen=0
distribute() {
    local seen shown left option presses group
    seen=($(fields box says coaching))
    [ "${seen[0]}" = distribut-skills ] || fail "the skill levels dialog came as '${seen[0]}'"
    [ "${seen[1]}" = improved-by-1-level ] || fail "the distribution says '${seen[1]}'"
    [ "${seen[2]}" = $((level + 1)) ] || fail "the level is ${seen[2]} at the distribution, not $((level + 1))"
    left=$(words points 2 | cut -d' ' -f2)
    [ "$left" = $groups ] || fail "the distribution has $left points to give, not $groups"
    option=($(words options $((2 * groups))))
    presses=($press_order $press_order)
    for group in "${presses[@]:0:left + 1}"; do
        shown=($(words points 2))
        # shellcheck disable=SC2046
        xdotool mousemove --sync $(echo "${option[2 * group]}" | tr , ' ') click 1
        wait_until '[ "$(words points 2 | cut -d" " -f2)" != "${shown[1]}" ]' || fail "the plus of group $group did nothing"
    done
    shown=($(words points 2))
    [ "${shown[*]}" = "too-many-skills-points-distributed -1" ] || fail "past the points the dialog shows '${shown[*]}'"
    xdotool key Return
    wait_until '[ "$(dialog)" != skill-levels ]' || fail "OK did not close the distribution"
    risen=1
}

start_from_save
read -r level skills <<< "$(fields coaching skills)"
end=$(deadline 150)
while before "$end"; do
    case "$(dialog)" in
        coaching-skill) check_card ;;
        skill-levels) distribute ;;
        -)
            [ $card_seen = 1 ] && [ $risen = 1 ] && break
            if [ "$(field running 0)" = 0 ]; then
                xdotool mousemove 0 0  # the pointer may stand on the button from the last week
                click $start_week
            fi
            ;;
        *) xdotool key Escape ;;
    esac
    sleep 0.1
done
[ $card_seen = 1 ] || fail "no card of a skill gained by work came"
[ $risen = 1 ] || fail "no distribution of the skill points came"
# The points OK stored come to the trace with the next paint.
points_stored() {
    points=($(words coaching $((groups + 1))))
    [ "${points[0]}" = $((level + 1)) ] && [ "$(sum "${points[@]:1}")" = $((groups * points[0])) ]
}
wait_until points_stored || fail "after the distribution the level is ${points[0]} and the group points ${points[*]:1}, not $((groups * (level + 1))) in all"
quit_program
echo "the level rose from $level to ${points[0]}, the group points ${points[*]:1}, and the work brought skill $((skills + 1))"
