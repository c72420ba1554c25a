#!/usr/bin/env bash
# Configures build/ and builds into it with all cores: everything, or only
# the targets named (scripts/play.sh names the program's).
#
#   scripts/build.sh [--warnings-as-errors] [TARGET...]
#
# The test command fails on a compiler warning; every other build keeps it a
# warning, also in a folder the test command configured before.
set -euo pipefail
cd "$(dirname "$0")/.."
warnings_as_errors=OFF
if [ "${1:-}" = "--warnings-as-errors" ]; then
  warnings_as_errors=ON
  shift
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_WARNINGS_AS_ERRORS="$warnings_as_errors"
if (($#)); then
  cmake --build build -j "$(nproc)" --target "$@"
else
  cmake --build build -j "$(nproc)"
fi
