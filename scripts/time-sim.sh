#!/usr/bin/env bash
# Times whole safehands-sim processes with hyperfine (apt-get install hyperfine), one binary or
# two side by side in the same run: a 20-season career sat out, the same career with every match
# played at Instant and by the arcade mouse, and one season advanced from a new save. Prints the
# machine first.
#
#   scripts/time-sim.sh SIM [OTHER_SIM] [DATA_DIR]
#
# RUNS (default 15) sets the runs per command; EXTRA (for example "--threads 4") is added to the
# commands of the first binary only.
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 SIM [OTHER_SIM] [DATA_DIR]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
sims=("$(realpath "$1")")
if [[ $# -ge 2 && -x $2 ]]; then sims+=("$(realpath "$2")"); fi
data=$(realpath "${3:-$here/..}")
runs=${RUNS:-15}
extra=${EXTRA:-}
work=$(mktemp -d /tmp/time-sim.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "CPU: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
"${sims[0]}" new --data "$data" --seed 7 --clock 5 --nation 0 --team-row 0 --out "$work/new.sav"

commands=(
  "career --data $data --seed 42 --seasons 20"
  "career --data $data --seed 42 --seasons 20 --play instant"
  "career --data $data --seed 42 --seasons 20 --play arcade:follow"
  "advance --data $data --in $work/new.sav --days 34 --sit-out --seed 3 --clock 5 --out $work/out.sav"
)
for c in "${commands[@]}"; do
  args=()
  for k in "${!sims[@]}"; do
    if [[ $k == 0 ]]; then args+=("${sims[$k]} $c $extra"); else args+=("${sims[$k]} $c"); fi
  done
  hyperfine --style basic --runs "$runs" --warmup 2 -N "${args[@]}" 2>&1 | grep -v '^ *$'
done
