#!/bin/bash
# The waits of the real-window library, on a trace line written here and no
# display: wait_for holds while a box stands over the screen it waits for,
# as the "no trainig-plan selected" question stands over the status panel
# before time runs, and comes back once the box has gone;
# wait_for_under_box takes the screen with the box over it.
# Run: real-window-lib-check.sh
set -u
stand_in=$(mktemp -d)
program=$stand_in/corvanta
touch "$program"
pid=

# shellcheck source=real-window-lib.sh
source "$(dirname "$0")/real-window-lib.sh"
trap 'rm -rf "$work" "$stand_in"' EXIT

running="screen 19 running 1 nav 10,770 sub -1,-1 ctl -1,-1 match 0 0 clock 0"
echo "$running dialog message box no-trainig-plan-selected says Do-you-like meeting - date 07.07.03" > "$trace"
wait_for_under_box "screen 19 running 1" || fail "wait_for_under_box did not take the screen under the box"

wait_for "screen 19 running 1" &
waiting=$!
sleep 1
kill -0 "$waiting" 2>/dev/null || fail "wait_for took the status panel under the question for time running"
echo "$running dialog - box - says - meeting - date 08.07.03" > "$trace"
for _ in $(seq 30); do
    kill -0 "$waiting" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$waiting" 2>/dev/null && fail "wait_for did not see time run once the question had gone"
wait "$waiting" || fail "wait_for gave up on the status panel"
echo "the waits see a box over the screen"
