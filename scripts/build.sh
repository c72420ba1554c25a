#!/usr/bin/env bash
# Configures build/ and builds into it with all cores: everything, or only
# the targets named (scripts/play.sh names the program's).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if (($#)); then
  cmake --build build -j "$(nproc)" --target "$@"
else
  cmake --build build -j "$(nproc)"
fi
