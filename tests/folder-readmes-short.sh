#!/usr/bin/env bash
# A folder's README says in about thirty lines what the folder is for: none
# below the top one runs past forty. The build folders are not looked at.
#   folder-readmes-short.sh SOURCE_DIR
set -euo pipefail
cd "$1"
longest=40
failed=0
while IFS= read -r readme; do
  lines=$(wc -l < "$readme")
  if [ "$lines" -gt "$longest" ]; then
    echo "$readme has $lines lines, more than $longest"
    failed=1
  fi
done < <(find . -mindepth 2 -name README.md -not -path './build*' -not -path './.git/*')
exit $failed
