#!/bin/bash
# The manager's property in the real window, with a real pointer: from a
# game saved before the club's first match day (by the match-day-save
# tool), whose manager has drawn his pay, the manager group's "property"
# opens the property dialog; its boxes show his balance. A click on the
# middle of the amount bar chooses an amount, "buy" takes it from the
# balance for a new item in his use, "don't use" moves it to the further
# row and "sell" pays its value back. Each step is read back from the
# program's trace. Run under a virtual display:
# real-window-property.sh <corvanta> <club> <corvanta_match_day_save>
set -u
program=$1
club=$2
saver=$3

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
first_listed_save

readonly manager_group=13 property=9
# The dialog's buttons in the trace's order: "use" / "don't use", "sell",
# "buy".
readonly use_button=0 sell_button=1 buy_button=2
# The seven digit boxes show the balance below ten millions.
readonly shown_places=10000000

"$saver" --club "$club" --out "$save" || fail "no save game before the club's first match day"

# The balance the dialog's seven boxes show, as one number.
boxes() {
    awk '{ for (f = 1; f <= NF; ++f) if ($f == "property-digits") {
        n = 0; for (i = 1; i <= 7; ++i) n = n * 10 + $(f + i); print n; exit } }' "$trace"
}
# Clicks the dialog's button $1 and waits for the boxes to show $2.
press_until_boxes() {
    want=$(($2 % shown_places))
    # shellcheck disable=SC2046
    at $(field property-buttons "$1" | tr , ' ')
    wait_until '[ "$(boxes)" = "$want" ]' || fail "after button $1 the boxes show $(boxes), not $want"
    sleep 0.6  # no double click with the next button
}

start_from_save
click $manager_group
sleep 0.5
click $property sub
wait_until '[ "$(dialog)" = property ]' || fail "\"property\" opened no property dialog"
# The bar comes into the trace with the dialog's first paint.
wait_until '[ "$(field property-bar 2)" -gt 0 ]' || fail "the property dialog laid out no amount bar"
says=$(field says 0)
balance=${says%%-*}
[ "$balance" -gt 0 ] 2>/dev/null || fail "the manager has no money to spend: '$says'"
[ "$(boxes)" = $((balance % shown_places)) ] || fail "the boxes show $(boxes) for a balance of $balance"

read -r left top right bottom <<< "$(field property-bar 0) $(field property-bar 1) $(field property-bar 2) $(field property-bar 3)"
at $(((left + right) / 2)) $(((top + bottom) / 2))
wait_until '[ "$(field property-amount 0)" -gt 0 ]' || fail "the middle of the bar chose no amount"
amount=$(field property-amount 0)
[ "$amount" -lt "$balance" ] || fail "the middle of the bar chose $amount of $balance"
sleep 0.6

press_until_boxes $buy_button $((balance - amount))
slot=$(field property-selected 0)
[ "$slot" -ge 0 ] && [ "$slot" -lt 4 ] || fail "the bought item stands in slot $slot, not in the used row"

# shellcheck disable=SC2046
at $(field property-buttons $use_button | tr , ' ')
wait_until '[ "$(field property-selected 0)" -ge 4 ]' || fail "\"don't use\" left the item in slot $(field property-selected 0)"
sleep 0.6

value=$(field property-value 0)
press_until_boxes $sell_button $((balance - amount + value))

xdotool key Escape
wait_until '[ "$(dialog)" = - ]' || fail "Escape did not close the property dialog"
quit_program
echo "of $balance the bar chose $amount for an item in slot $slot, not used, sold for $value"
