#!/usr/bin/env bash
# A save game the match-day-save tool is told to write at a relative path
# lands in the folder the tool was started in, a subfolder made where
# needed, and the tool ends with 0; the tool's own temporary folder never
# keeps it. Started in a folder that was removed since, it refuses a
# relative path with 2 and says why.
#   relative-save-path.sh /path/to/corvanta_match_day_save CLUB
set -euo pipefail
saver=$1
club=$2
folder=$(mktemp -d "${TMPDIR:-/tmp}/relative-save-path.XXXXXX")
trap 'rm -rf "$folder"' EXIT
cd "$folder"
failed=0
for out in plain.ksv games/in-a-subfolder.ksv ./games/../dotted.ksv; do
  status=0
  "$saver" --club "$club" --out "$out" --injured-players 1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "--out $out: the tool ended with $status"
    failed=1
  elif [ ! -s "$folder/$out" ]; then
    echo "--out $out: the tool ended with 0 but no save game is at $folder/$out"
    failed=1
  fi
done

mkdir "$folder/gone"
cd "$folder/gone"
rmdir "$folder/gone"
status=0
said=$("$saver" --club "$club" --out plain.ksv --injured-players 1 2>&1) || status=$?
if [ "$status" -ne 2 ]; then
  echo "started in a removed folder, the tool ended with $status, not 2"
  failed=1
fi
if ! grep -q "the folder the tool was started in cannot be named" <<< "$said"; then
  echo "started in a removed folder, the tool did not say why it refused: $said"
  failed=1
fi
exit $failed
