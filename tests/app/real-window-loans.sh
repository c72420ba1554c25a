#!/bin/bash
# Loans taken in the real window, with a real pointer: in a new game at a
# club, the finances group's bar button and its sub-button "situation" lead
# to the finance screen, its loan button opens the loans dialog, "change
# amount" opens the value entry, three clicks on the plus of the hundred
# thousands and Return make 300 th., and "to get" takes the loan. The
# club's money then has grown by exactly that, with one transaction more.
# Four quick clicks on the plus of the ten thousands, as a double click and
# another, make 40 th.: no quick click is lost. With five loans the dialog's
# list scrolls to its last rows under the wheel and stays there; with
# thirteen the finance screen's list does the same, notch by notch. Each
# step is read back from the program's trace. Run under a virtual display:
# real-window-loans.sh <corvanta> <club>
set -u
program=$1
club=$2

# The finances group's bar button, the place of its sub-button "situation"
# and the screen's loan button. In a window of 1280 × 800 the loans dialog
# stands in the middle, its "change amount" and "to get" here.
readonly finances=6 situation=5 loan_button=2
readonly change_amount="473 392" take="473 577"
readonly amount=300000

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

start_at_club

click $finances
wait_for "screen 7 running 0" || fail "the finances button did not lead to the year overview"
click $situation sub
wait_for "screen 8 running 0" || fail "\"situation\" did not lead to the finance screen"
transactions=$(field transactions 0)

# Opens the loans dialog from the finance screen.
open_loans_dialog() {
    click $loan_button btn
    wait_until '[ "$(field dialog 0)" = loans ]' || fail "the loan button opened no loans dialog"
    sleep 0.5
}

# Takes a loan of what $2 presses on the plus of column $1 (0 the place of
# 10^8) make in the value entry, the presses $3 ms apart, and checks that
# the entry shows $4 and that the club's money grows by it.
take_loan() {
    local before_money before_transactions
    before_money=$(field money 0)
    before_transactions=$(field transactions 0)
    open_loans_dialog
    # shellcheck disable=SC2086
    xdotool mousemove --sync $change_amount click 1
    wait_until "[ \"\$(field dialog 0)\" = change-value ] && [ \"\$(field plus $1)\" != -1,-1 ]" ||
        fail "\"change amount\" opened no value entry with a plus in column $1"
    sleep 0.5
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(field plus "$1" | tr , ' ') click --repeat "$2" --delay "$3" 1
    wait_until "[ \"\$(field entry 0)\" = $4 ]" 5 ||
        fail "$2 clicks $3 ms apart on the plus of column $1 made $(field entry 0), not $4"
    xdotool key Return
    wait_until '[ "$(field dialog 0)" = loans ]' || fail "Return did not close the value entry"
    sleep 0.3
    # shellcheck disable=SC2086
    xdotool mousemove --sync $take click 1
    wait_until '[ "$(field dialog 0)" = - ]' || fail "\"to get\" did not take the loan and close the dialog"
    [ "$(field transactions 0)" = $((before_transactions + 1)) ] ||
        fail "the club has $(field transactions 0) transactions, not $((before_transactions + 1))"
    [ "$(field money 0)" = $((before_money + $4)) ] ||
        fail "the club's money is $(field money 0), not $((before_money + $4))"
    [ "$(field screen 0)" = 8 ] || fail "the finance screen did not stay"
}

# Turns the wheel a notch down at the point "$1", lets the paint follow and
# echoes what the command $2 reads.
notch_down() {
    # shellcheck disable=SC2086
    xdotool mousemove --sync $1 click 5
    sleep 0.5
    $2
}

take_loan 3 3 600 $amount
take_loan 4 4 150 40000
for _ in 1 2 3; do take_loan 4 1 0 10000; done

open_loans_dialog
[ "$(field loan-list 0)" = 5 ] || fail "the loans dialog lists $(field loan-list 0) loans, not 5"
dialog_list=$(field loan-list 2 | tr , ' ')
dialog_first() { field loan-list 1; }
dialog_rows=""
for _ in 1 2 3; do dialog_rows="$dialog_rows $(notch_down "$dialog_list" dialog_first)"; done
[ "$dialog_rows" = " 1 1 1" ] || fail "the loans dialog's first rows under three notches were$dialog_rows, not 1 1 1"
xdotool key Escape
wait_until '[ "$(field dialog 0)" = - ]' || fail "Escape did not close the loans dialog"

for _ in 1 2 3 4 5 6 7 8; do take_loan 4 1 0 10000; done
[ "$(field transactions 0)" = $((transactions + 13)) ] || fail "the club has $(field transactions 0) transactions"
screen_list="$((($(field list 0) + $(field list 2)) / 2)) $((($(field list 1) + $(field list 3)) / 2))"
screen_first() { field finance-top 0; }
screen_rows=""
for _ in 1 2 3; do screen_rows="$screen_rows $(notch_down "$screen_list" screen_first)"; done
read -r first second third <<< "$screen_rows"
[ "$first" = 1 ] && [ "$second" -ge "$first" ] && [ "$third" -ge "$second" ] && [ "$third" -le 2 ] ||
    fail "the finance screen's first rows under three notches were$screen_rows"
quit_program
echo "loans of $amount, 40000 by four quick clicks and eleven of 10000 were taken; under three notches the" \
    "dialog's five loans showed from rows$dialog_rows, the screen's thirteen from rows$screen_rows"
