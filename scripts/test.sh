#!/usr/bin/env bash
# Installs what is needed, checks that no file includes a layer above its
# own, builds everything and runs every test, each in a process of its own
# and then all together in one process in three shuffled orders, compiles
# every header on its own, then builds the checked build (clang with address
# and undefined-behaviour checks), fuzzes the file readers there for a short
# while each, runs the tests again under the checks and plays the shipped
# world in the checked and a debug build (checked-builds.sh). It ends with
# the time of each stage.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage-times.sh

stage "packages" bash scripts/install-packages.sh
stage "layer includes" bash scripts/check-layers.sh
stage "build" bash scripts/build.sh
stage "tests, a process each" ctest --test-dir build -j "$(nproc)" --output-on-failure

# No test leans on what another left behind; fixed seeds let a failing
# order be run again. The three orders run side by side: much of a run is
# spent waiting on the programs and files some tests start and write.
shuffled_runs() {
  local seed pids=() failed=0
  for seed in 1 2 3; do
    build/tests/corvanta_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
      > "build/shuffled-$seed.log" 2>&1 &
    pids+=($!)
  done
  for seed in 1 2 3; do
    if wait "${pids[seed - 1]}"; then
      tail -n 1 "build/shuffled-$seed.log"
    else
      echo "The tests failed in the order of seed $seed:"
      cat "build/shuffled-$seed.log"
      failed=1
    fi
  done
  return $failed
}
stage "tests in one process, three shuffled orders" shuffled_runs
stage "headers alone" cmake --build build -j "$(nproc)" --target corvanta_header_check
source scripts/checked-builds.sh
