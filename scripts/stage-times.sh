# Sourced by the test scripts: `stage NAME COMMAND...` runs one stage of the
# test command and notes its wall time; the table of all stages is printed
# when the script ends, passed or failed, so a change that makes the test
# command slower shows where. The times also go to build/stage-times.txt.
stage_log=$(mktemp)

stage() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  printf '%6d s  %s%s\n' $((SECONDS - start)) "$name" "$([[ $status -ne 0 ]] && echo '  (failed)')" >> "$stage_log"
  return $status
}

print_stage_times() {
  echo "== time of each stage (wall, $(nproc) cores)"
  cat "$stage_log"
  printf '%6d s  %s\n' "$SECONDS" "in all"
  mkdir -p build
  { cat "$stage_log"; printf '%6d s  %s\n' "$SECONDS" "in all"; } > build/stage-times.txt
  rm -f "$stage_log"
}
trap print_stage_times EXIT
