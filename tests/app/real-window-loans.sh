#!/bin/bash
# A loan taken in the real window, with a real pointer: in a new game at a
# club, the finances group's bar button and its sub-button "situation" lead
# to the finance screen, its loan button opens the loans dialog, "change
# amount" opens the value entry, three clicks on the plus of the hundred
# thousands and Return make 300 th., and "to get" takes the loan. The
# club's money then has grown by exactly that, with one transaction more.
# Each step is read back from the program's trace. Run under a virtual
# display: real-window-loans.sh <corvanta> <club>
set -u
program=$1
club=$2

# The finances group's bar button, the place of its sub-button "situation"
# and the screen's loan button. In a window of 1280 × 800 the dialogs stand
# in the middle: the loans dialog's "change amount" and "to get", and the
# value entry's plus of the hundred thousands, here.
readonly finances=6 situation=5 loan_button=2
readonly change_amount="473 392" take="473 577" plus_hundred_thousands="784 244"
readonly amount=300000

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"

start_at_club

click $finances
wait_for "screen 7 running 0" || fail "the finances button did not lead to the year overview"
click $situation sub
wait_for "screen 8 running 0" || fail "\"situation\" did not lead to the finance screen"
money=$(field money 0)
transactions=$(field transactions 0)

click $loan_button btn
wait_until '[ "$(field dialog 0)" = loans ]' || fail "the loan button opened no loans dialog"
sleep 0.5
# shellcheck disable=SC2086
xdotool mousemove --sync $change_amount click 1
wait_until '[ "$(field dialog 0)" = change-value ]' || fail "\"change amount\" opened no value entry"
sleep 0.5
for _ in 1 2 3; do
    # shellcheck disable=SC2086
    xdotool mousemove --sync $plus_hundred_thousands click 1
    sleep 0.3
done
xdotool key Return
wait_until '[ "$(field dialog 0)" = loans ]' || fail "Return did not close the value entry"
sleep 0.3
# shellcheck disable=SC2086
xdotool mousemove --sync $take click 1
wait_until '[ "$(field dialog 0)" = - ]' || fail "\"to get\" did not take the loan and close the dialog"
[ "$(field transactions 0)" = $((transactions + 1)) ] ||
    fail "the club has $(field transactions 0) transactions, not $((transactions + 1))"
[ "$(field money 0)" = $((money + amount)) ] || fail "the club's money is $(field money 0), not $((money + amount))"
[ "$(field screen 0)" = 8 ] || fail "the finance screen did not stay"
quit_program
echo "a loan of $amount was taken through the loans dialog and the value entry"
