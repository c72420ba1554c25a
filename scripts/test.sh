#!/usr/bin/env bash
# Installs what is needed, checks that no file includes a layer above its
# own, builds everything and runs every test: the unit tests a suite a
# process, the programs on a virtual display each in its own with every
# header compiled on its own beside them, then all unit tests together in
# one process in three shuffled orders. It then builds the checked build
# (clang with address and undefined-behaviour checks), fuzzes the file
# readers there for a short while each, runs the tests again under the
# checks and plays the shipped world in the checked and a debug build
# (checked-builds.sh). Every build it makes fails on a compiler warning. It
# ends with the time of each stage.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage-times.sh
source scripts/side-by-side.sh

stage "packages" bash scripts/install-packages.sh
stage "layer includes" bash scripts/check-layers.sh
stage "build" bash scripts/build.sh --warnings-as-errors
# The unit tests run a suite a process.
stage "unit and tool tests, a suite a process" \
  ctest --test-dir build -LE real-window -j "$(nproc)" --output-on-failure

# The programs on a virtual display mostly wait for the game's timers and
# the pointer, so several share a core: four to a core, but not more than
# sixteen at once, as each brings a display server and many together leave
# a program's timers late.
real_window_jobs() {
  local jobs=$((4 * $(nproc)))
  echo $((jobs < 16 ? jobs : 16))
}
# They leave much of the machine idle: every header is compiled on its own
# beside them, at the lowest priority, so that the programs keep their
# time. A program steered by a pointer on a machine busy with other work
# may still miss its time now and then: a failed one runs once more, and
# the output of the failed run is printed all the same.
real_window_tests_and_headers() {
  local headers status=0
  nice -n 19 cmake --build build -j "$(nproc)" --target corvanta_header_check > build/header-check.log 2>&1 &
  headers=$!
  ctest --test-dir build -L real-window -j "$(real_window_jobs)" --output-on-failure --repeat until-pass:2 || status=$?
  if ! wait "$headers"; then
    cat build/header-check.log
    status=1
  fi
  return $status
}
stage "real-window tests, a program each, and the headers alone beside them" real_window_tests_and_headers

# No test leans on what another left behind; fixed seeds let a failing
# order be run again. The three orders run side by side: much of a run is
# spent waiting on the programs and files some tests start and write.
stage "tests in one process, three shuffled orders" side_by_side build/tests/corvanta_tests build/shuffled \
  "GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=1" "GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=2" "GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=3"
source scripts/checked-builds.sh
