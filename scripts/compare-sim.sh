#!/usr/bin/env bash
# Runs two safehands-sim binaries side by side over many seeds, nations, rows, difficulties, day
# counts and every command (new, advance, match with every --saves mode and its trace, season-end
# staying and accepting, career with and without --play) and compares every output: the files
# written, standard output, standard error and the exit code. Only the career's own timing line
# is left out of the comparison.
#
#   scripts/compare-sim.sh REFERENCE_SIM NEW_SIM [DATA_DIR] [quick|full]
#
# NEW_SIM_ARGS (for example "--threads 4") is added to every command of the new binary only.
#
# Exits 0 when every output agrees byte for byte, 1 otherwise (naming the first differences).
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 REFERENCE_SIM NEW_SIM [DATA_DIR] [quick|full]" >&2
  exit 2
fi
ref=$(realpath "$1")
new=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
data=$(realpath "${3:-$here/..}")
size=${4:-full}
jobs=${COMPARE_JOBS:-4}
new_args=${NEW_SIM_ARGS:-}
work=$(mktemp -d /tmp/compare-sim.XXXXXX)
trap 'rm -rf "$work"' EXIT

modes=(instant strategic:1 strategic:2 strategic:3 arcade:still arcade:follow)

# One case is a list of steps; each step runs in the case's folder with relative file names, so
# messages naming files read the same for both binaries. Steps go on after a failing step.
cases="$work/cases"
: >"$cases"
add() { echo "$*" >>"$cases"; }

if [[ $size == quick ]]; then seeds=(1 42); else seeds=(1 7 42 1999 65535 4000000000); fi
n=0
for seed in "${seeds[@]}"; do
  for nation in 0 1 2 3 4 5; do
    for row in 0 1 2 3 4; do
      n=$((n + 1))
      diff=$((n % 3))
      clock=$(((seed * 31 + n * 977) % 100000))
      days=(1 2 5 17 40)
      k=${days[$((n % 5))]}
      mode=${modes[$((n % 6))]}
      mode2=${modes[$(((n + 3) % 6))]}
      accept=$((n % 5))
      add "C$n new --seed $seed --clock $clock --nation $nation --team-row $row --difficulty $diff" \
        "--name Keeper$n --face $((n % 10)) --skills $((n % 106)),$(((n * 7) % 106)),40,$(((n * 3) % 106)) --out s0.sav" \
        "; advance --in s0.sav --days $k --sit-out --seed $((seed + 1)) --clock $clock --difficulty $diff --out s1.sav" \
        "; match --in s1.sav --seed $((seed + 2)) --clock $((clock + 5)) --saves $mode --difficulty $diff --trace t1.txt --out s2.sav" \
        "; match --in s0.sav --seed $((seed + 3)) --clock $clock --saves $mode2 --difficulty $diff --out s2b.sav" \
        "; advance --in s2.sav --days 1000 --sit-out --seed $((seed + 4)) --clock $clock --difficulty $diff --out s3.sav" \
        "; season-end --in s3.sav --seed $((seed + 5)) --clock $clock --stay --difficulty $diff --out s4.sav" \
        "; season-end --in s3.sav --seed $((seed + 6)) --clock $clock --accept $accept --difficulty $diff --out s5.sav" \
        "; advance --in s4.sav --days 3 --sit-out --seed $((seed + 7)) --clock $clock --difficulty $diff --out s6.sav" \
        "; match --in s6.sav --seed $((seed + 8)) --clock $clock --saves $mode --difficulty $diff --out s7.sav" \
        "; advance --in s5.sav --days 1000 --sit-out --seed $((seed + 9)) --clock $clock --difficulty $diff --out s8.sav" \
        "; season-end --in s8.sav --seed $((seed + 10)) --clock $clock --stay --difficulty $diff --out s9.sav" \
        "; season-end --in s8.sav --seed $((seed + 11)) --clock $clock --accept 0 --difficulty $diff --out s10.sav"
      # Whole careers: sitting out always, and playing every match in one of the modes.
      seasons=$((1 + (n * 7) % 25))
      add "K$n career --seed $((seed + n)) --clock $clock --nation $nation --team-row $row --difficulty $diff --seasons $seasons"
      if [[ $size == full || $((n % 3)) == 0 ]]; then
        add "P$n career --seed $((seed + n)) --clock $clock --nation $nation --team-row $row --difficulty $diff" \
          "--seasons $((1 + n % 20)) --play $mode"
      fi
    done
  done
done
# Bad input and the edges: refusals must read the same.
add "E1 advance --in missing.sav --days 3 --sit-out --seed 1 --clock 0 --out x.sav"
add "E2 new --seed 1 --clock 0 --nation 6 --team-row 0 --out x.sav"
add "E3 career --seed 5 --seasons 25 --difficulty 2"
add "E4 career --seed 5 --play bogus"
add "E6 bogus --seed 1"
add "E7 help"
add "E5 new --seed 3 --clock 9 --nation 2 --team-row 4 --out a.sav ; season-end --in a.sav --seed 1 --clock 0 --stay --out b.sav"

# Runs case line $1 with binary $2 in folder $3, with the extra words $4.
run_case() {
  local line=$1 sim=$2 dir=$3 extra=$4 step=0
  mkdir -p "$dir"
  cd "$dir"
  local rest=${line#* }
  IFS=';' read -r -a steps <<<"$rest"
  for s in "${steps[@]}"; do
    step=$((step + 1))
    read -r -a words <<<"$s $extra"
    local rc=0
    if [[ ${words[0]} == career ]]; then
      "$sim" "${words[@]}" --data "$data" >"out$step.txt" 2>"err$step.txt" || rc=$?
      sed -i -E 's/^total [0-9.]+ ms for ([0-9]+) league days: .*/total for \1 league days/' "out$step.txt"
    else
      "$sim" "${words[@]}" --data "$data" >"out$step.txt" 2>"err$step.txt" || rc=$?
    fi
    echo "$rc" >"rc$step.txt"
  done
}
export -f run_case
export data work ref new new_args

compare_one() {
  local line=$1 id=${1%% *}
  run_case "$line" "$ref" "$work/ref/$id" ""
  run_case "$line" "$new" "$work/new/$id" "$new_args"
  local f bad=0
  for f in "$work/ref/$id"/*; do
    if ! cmp -s "$f" "$work/new/$id/${f##*/}"; then
      echo "DIFFERS: case $id file ${f##*/}: $line"
      bad=1
    fi
  done
  if [[ $(ls "$work/ref/$id" | wc -l) != $(ls "$work/new/$id" | wc -l) ]]; then
    echo "DIFFERS: case $id writes other files: $line"
    bad=1
  fi
  [[ $bad == 0 ]] && rm -rf "$work/ref/$id" "$work/new/$id"
  return 0
}
export -f compare_one

report="$work/report"
tr '\n' '\0' <"$cases" | xargs -0 -P "$jobs" -I{} bash -c 'compare_one "$1"' _ {} >"$report"
total=$(wc -l <"$cases")
if [[ -s $report ]]; then
  sort "$report" | head -40
  echo "compare-sim: $(wc -l <"$report") differences in $total cases"
  exit 1
fi
echo "compare-sim: all $total cases agree byte for byte"
