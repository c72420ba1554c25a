# Sourced by the test scripts: `stage NAME COMMAND...` runs one stage of the
# test command and notes its wall time and the CPU time (user and system) of
# all it ran; the table of all stages is printed when the script ends, passed
# or failed, so a change that makes the test command slower shows where, and
# one that makes it heavier shows even on a machine with many cores. The
# times also go to build/stage-times.txt.
stage_log=$(mktemp)
cpu_file=$(mktemp)

# Sets $cpu to the whole seconds of CPU this shell and every process it
# waited for have used; `times` runs in this shell, not in a copy of it.
cpu_now() {
  times > "$cpu_file"
  read -r cpu < <(awk '{ for (i = 1; i <= NF; i++) { split($i, t, /[ms]/); sum += t[1] * 60 + t[2] } }
    END { printf "%d\n", sum }' "$cpu_file")
}

stage() {
  local name=$1 start=$SECONDS status=0 cpu_before
  shift
  echo "== $name"
  cpu_now
  cpu_before=$cpu
  "$@" || status=$?
  cpu_now
  printf '%6d s %7d s  %s%s\n' $((SECONDS - start)) $((cpu - cpu_before)) "$name" \
    "$([[ $status -ne 0 ]] && echo '  (failed)')" >> "$stage_log"
  return $status
}

print_stage_times() {
  cpu_now
  {
    printf '%8s %9s\n' wall CPU
    cat "$stage_log"
    printf '%6d s %7d s  %s\n' "$SECONDS" "$cpu" "in all"
  } > "$stage_log.table"
  echo "== time of each stage ($(nproc) cores)"
  cat "$stage_log.table"
  mkdir -p build
  mv "$stage_log.table" build/stage-times.txt
  rm -f "$stage_log" "$cpu_file"
}
trap print_stage_times EXIT
