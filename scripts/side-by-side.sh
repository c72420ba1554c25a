# Sourced by the test scripts: `side_by_side PROGRAM LOG SETTINGS...` runs
# the test program once for each word of settings ("VAR=value VAR=value",
# GoogleTest reads its flags from such variables), all side by side, each
# with its log LOG-<n>.log; prints each run's last line, and the whole log
# of a run that failed.
side_by_side() {
  local program=$1 log=$2 i failed=0
  shift 2
  local pids=()
  for ((i = 1; i <= $#; i++)); do
    # shellcheck disable=SC2086
    env ${!i} "$program" --gtest_brief=1 > "$log-$i.log" 2>&1 &
    pids+=($!)
  done
  for ((i = 1; i <= $#; i++)); do
    if wait "${pids[i - 1]}"; then
      tail -n 1 "$log-$i.log"
    else
      echo "The tests failed with ${!i}:"
      cat "$log-$i.log"
      failed=1
    fi
  done
  return $failed
}

# The settings that split the tests into one share for each core; a
# GoogleTest filter given ($1) holds for every share.
shards_per_core() {
  local n i filter=${1:+GTEST_FILTER=$1 }
  n=$(nproc)
  for ((i = 0; i < n; i++)); do echo "${filter}GTEST_TOTAL_SHARDS=$n GTEST_SHARD_INDEX=$i"; done
}
