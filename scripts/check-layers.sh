#!/usr/bin/env bash
# Fails when a file of the game includes a header of a layer above its own.
# The layers, lowest first: platform, world, the rules (engine squad finance
# career transfers editor data), ui, screens, app. An include that must
# point up is listed in docs/architecture.md under "Edges that point up" as
# "- `from/File.cpp` -> `to/Header.h`: why"; any other one fails.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed=$(sed -n '/^## Edges that point up/,/^## /p' docs/architecture.md |
  sed -n 's/^- `\([^`]*\)` -> `\([^`]*\)`.*/\1 -> \2/p')

# One pass over every source of the layers' folders: a file's layer is that
# of its first folder. The files are listed from the disk, so that a copy of
# the project without git's history is checked as well.
layer_folders=(platform world engine squad finance career transfers editor data ui screens app)
find "${layer_folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk -v allowed="$allowed" -v folder_list="${layer_folders[*]}" '
  BEGIN {
    split(folder_list, folders, " ")
    split("0 1 2 2 2 2 2 2 2 3 4 5", layers, " ")
    for (i in folders) layer[folders[i]] = layers[i]
    n = split(allowed, edges, "\n")
    for (i = 1; i <= n; ++i) edge[edges[i]] = 1
  }
  FNR == 1 { split(FILENAME, parts, "/"); from = (parts[1] in layer) ? layer[parts[1]] : -1 }
  from >= 0 && match($0, /^#include "[a-z]*\/[^"]*"/) {
    header = substr($0, 11, RLENGTH - 11)
    split(header, hparts, "/")
    if ((hparts[1] in layer) && layer[hparts[1]] > from && !((FILENAME " -> " header) in edge)) {
      print FILENAME " includes " header ", a layer above its own"
      failed = 1
    }
  }
  END { exit failed }'
