#!/usr/bin/env bash
# Builds the checked build (clang, address and undefined-behaviour checks,
# with the fuzz targets) in build-sanitize/ and the simulation tool in a
# debug build in build-debug/; fuzzes the file readers, runs the tests and
# plays the shipped world under the checks, and shows that a seed makes the
# same world in every build: the optimised build in build/ (made by build.sh
# first), the debug build and the checked build print the same seasons, byte
# for byte. scripts/test.sh runs it; it runs on its own too.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
declare -F stage > /dev/null || source scripts/stage-times.sh
declare -F side_by_side > /dev/null || source scripts/side-by-side.sh

seasons_checked=20
seasons_compared=2

# Like the test command's other builds, these fail on a compiler warning.
build() {  # folder, targets, cmake arguments...
  local dir=$1 targets=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCORVANTA_BUILD_BENCH=OFF -DCORVANTA_WARNINGS_AS_ERRORS=ON "$@" > /dev/null
  cmake --build "$dir" -j "$(nproc)" --target $targets
}

checked_seasons() {
  build-sanitize/tools/corvanta_simulate --seasons "$seasons_checked" --seed 1 > "$out/checked.txt"
  grep -E '^(Squads|FAULT)' "$out/checked.txt" || true
}

# The seasons run on one core, the fuzzers each on theirs for a count of
# inputs: side by side they leave no core idle.
fuzzing_and_checked_seasons() {
  local seasons status=0
  checked_seasons > "$out/seasons.log" 2>&1 &
  seasons=$!
  cmake --build build-sanitize --target corvanta_fuzz_check || status=$?
  wait "$seasons" || status=$?
  cat "$out/seasons.log"
  return $status
}

same_world_in_every_build() {
  local build
  for build in build build-debug build-sanitize; do
    "$build/tools/corvanta_simulate" --seasons "$seasons_compared" --seed 3 > "$out/$build.txt"
  done
  for build in build-debug build-sanitize; do
    if ! cmp -s "$out/build.txt" "$out/$build.txt"; then
      echo "The same seed made another world in $build:"
      diff "$out/build.txt" "$out/$build.txt" | head -20
      return 1
    fi
  done
  echo "The same seed made the same world in every build."
}

out=$(mktemp -d)
trap 'rm -rf "$out"; declare -F print_stage_times > /dev/null && print_stage_times' EXIT

# Optimised a step less than the other builds, as the checks' makers advise:
# it builds in a tenth less time, and the tests take no longer under it.
stage "checked build" build build-sanitize "corvanta_simulate corvanta_tests corvanta_fuzz_targets" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
  -DCORVANTA_SANITIZE=ON -DCORVANTA_BUILD_TESTS=ON
stage "fuzzing the readers, and $seasons_checked seasons under the checks beside them" fuzzing_and_checked_seasons
# A share of the tests for each core: the checks make them CPU-bound. The
# screen tour in narrow windows is left to the other builds: it paints the
# same screens as the tour at its usual size, which runs here, and under
# the checks it would take as long as a share of its own.
mapfile -t shards < <(shards_per_core "-ScreenTour.CutsNoTextInNarrowWindows")
stage "tests under the checks" side_by_side build-sanitize/tests/corvanta_tests "$out/checked-tests" "${shards[@]}"
# Not optimised, a compile is mostly reading headers: each target in one
# batch builds in half the time.
stage "debug build" build build-debug corvanta_simulate -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0" \
  -DCORVANTA_UNITY_BATCH_SIZE=0 -DCORVANTA_BUILD_TESTS=OFF
stage "the same world in every build" same_world_in_every_build
