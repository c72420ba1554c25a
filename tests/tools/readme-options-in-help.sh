#!/usr/bin/env bash
# Every option that README.md names for a tool is listed by the tool's own
# --help, which ends with 0. Each argument after the README is NAME=PROGRAM:
# the README's bullets (lines from "- " to the next bullet or blank line)
# whose first code word ends in NAME name that tool's options.
#   readme-options-in-help.sh README.md corvanta_tour=/path/to/corvanta_tour ...
set -euo pipefail
readme=$1
shift
failed=0
for pair in "$@"; do
  name=${pair%%=*}
  program=${pair#*=}
  help=$("$program" --help) || { echo "$name --help did not end with 0"; failed=1; continue; }
  options=$(awk -v name="$name" '
    /^- / { inside = 0; if (match($0, /`[^` ]+/) && substr($0, RSTART + 1, RLENGTH - 1) ~ ("(^|/)" name "$")) inside = 1 }
    /^$/ { inside = 0 }
    inside { line = $0; while (match(line, /--[a-z][a-z-]*/)) { print substr(line, RSTART, RLENGTH); line = substr(line, RSTART + RLENGTH) } }
  ' "$readme" | sort -u)
  [ -n "$options" ] || { echo "README.md names no option of $name"; failed=1; }
  for option in $options; do
    grep -q -- "$option\b" <<< "$help" || { echo "$name --help does not list $option"; failed=1; }
  done
done
exit $failed
