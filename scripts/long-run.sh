#!/usr/bin/env bash
# Plays 50 seasons of the shipped world for seeds 1 to 20, each with every
# club run by the computer and with the user at "SV Zellmouth", in the
# optimised build (made by build.sh), several runs at a time. One line per
# run: its exit code, its FAULT lines, the lowest mean squad of a season and
# the slowest season. Exits with 1 when a run failed or printed a fault; the
# runs' whole output stays in the folder named at the end.
#
#   scripts/long-run.sh [SIMULATE]
#
# SIMULATE is the simulation tool to run (build/tools/corvanta_simulate
# unless given; the checked build's one plays the same seasons).
# LONG_RUN_JOBS sets how many runs go at once (the cores unless set),
# LONG_RUN_SEASONS the seasons of a run (50), LONG_RUN_SEEDS the seeds
# (1 to 20). It takes long: the test command does not run it.
set -euo pipefail
if [ "${1:-}" = "--help" ]; then
  cat <<'EOF'
usage: scripts/long-run.sh [SIMULATE]
  SIMULATE           the simulation tool to run (build/tools/corvanta_simulate, built first)
  LONG_RUN_JOBS      runs at once (the number of cores)
  LONG_RUN_SEASONS   seasons of a run (50)
  LONG_RUN_SEEDS     the seeds to play, apart by blanks (1 to 20)
  --help             print this text
Plays the seasons for each seed, each with every club run by the computer
and with the user at "SV Zellmouth"; exits with 1 when a run failed or
printed a fault.
EOF
  exit 0
fi
cd "$(dirname "$0")/.."

simulate=${1:-build/tools/corvanta_simulate}
jobs=${LONG_RUN_JOBS:-$(nproc)}
seasons=${LONG_RUN_SEASONS:-50}
read -r -a seeds <<< "${LONG_RUN_SEEDS:-$(seq -s ' ' 1 20)}"
club="SV Zellmouth"
if [ -z "${1:-}" ]; then
  cmake --build build --target corvanta_simulate > /dev/null
fi
[ -x "$simulate" ] || { echo "no simulation tool at $simulate: run scripts/build.sh first" >&2; exit 2; }
out=$(mktemp -d "${TMPDIR:-/tmp}/long-run.XXXXXX")

# One run: seed, then "-" or the club; writes its output and exit code.
run() {
  local seed=$1 who=$2 name=seed$1-${2// /_}
  local args=(--seasons "$seasons" --seed "$seed")
  [ "$who" = "-" ] || args+=(--club "$who")
  local status=0
  "$simulate" "${args[@]}" > "$out/$name.out" 2> "$out/$name.err" || status=$?
  echo "$status" > "$out/$name.status"
}
for seed in "${seeds[@]}"; do
  for who in "-" "$club"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
      wait -n || true
    done
    run "$seed" "$who" &
  done
done
wait

failed=0
for seed in "${seeds[@]}"; do
  for who in "-" "$club"; do
    name=seed$seed-${who// /_}
    status=$(cat "$out/$name.status")
    faults=$(grep -c '^FAULT' "$out/$name.out" || true)
    squad=$(sed -n 's/^Squads: [0-9]* clubs, \([0-9.]*\) players on average.*/\1/p' "$out/$name.out" | sort -n | head -1)
    slowest=$(sed -n 's/^Season \([0-9/]*\) took \([0-9.]*\) s.*/\2 \1/p' "$out/$name.err" | sort -rn | head -1)
    printf 'seed %s, club %s: exit %s, %s faults, lowest mean squad %s, slowest season %s s (%s)\n' \
      "$seed" "$who" "$status" "$faults" "${squad:--}" "${slowest%% *}" "${slowest##* }"
    grep '^FAULT' "$out/$name.out" | head -3 | sed 's/^/    /' || true
    { [ "$status" -eq 0 ] && [ "$faults" -eq 0 ]; } || failed=1
  done
done
echo "the runs' output: $out"
exit "$failed"
