#!/usr/bin/env bash
# The tests leave the program folder as the build made it, so that they can
# run beside a game played from there. Before the tests this records what
# the folder holds: each folder, each link with its target and each file
# with its checksum; after them it compares the folder with the record and
# fails on any file, folder or link added, removed or changed.
#
#     program-folder-unchanged.sh record  <program folder> <record file>
#     program-folder-unchanged.sh compare <program folder> <record file>
set -euo pipefail
mode=$1
folder=$2
record=$3

manifest() {
  cd "$folder"
  find . -mindepth 1 -type d -printf 'folder %p\n' | LC_ALL=C sort
  find . -type l -printf 'link %p -> %l\n' | LC_ALL=C sort
  find . -type f -print0 | LC_ALL=C sort -z | xargs -0r md5sum
}

case $mode in
  record)
    manifest > "$record"
    ;;
  compare)
    if ! diff "$record" <(manifest) > "$record.diff"; then
      echo "The tests changed the program folder $folder (< as the build made it, > after the tests):"
      cat "$record.diff"
      exit 1
    fi
    rm -f "$record.diff"
    echo "The program folder $folder holds what the build put there."
    ;;
  *)
    echo "usage: $0 record|compare <program folder> <record file>" >&2
    exit 2
    ;;
esac
