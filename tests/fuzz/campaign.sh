#!/usr/bin/env bash
# A long fuzzing campaign. Every named fuzzer (every built one when none is named) runs BATCHES
# batches of MINUTES minutes, each batch resumed from the corpus the batches before it kept, at
# most PARALLEL fuzzers at a time, at low priority. The committed seeds of tests/fuzz/corpus/<name>
# join every batch; the kept corpus, crash inputs and logs go to CAMPAIGN_DIR/<name>/, and one
# line per batch (executions, coverage, corpus, crashes) to CAMPAIGN_DIR/summary.txt. A NAME.dict
# beside this script gives the mutator that format's marks.
# Usage: campaign.sh FUZZ_DIR CAMPAIGN_DIR [MINUTES BATCHES PARALLEL] [NAME...]
# Afterwards, fold a kept corpus into the committed one, keeping only inputs that add coverage:
#   FUZZ_DIR/NAME_fuzz -merge=1 tests/fuzz/corpus/NAME CAMPAIGN_DIR/NAME/corpus
set -euo pipefail
fuzz=$1 campaign=$2 minutes=${3:-30} batches=${4:-4} parallel=${5:-4}
shift $(($# < 5 ? $# : 5))
here="$(cd "$(dirname "$0")" && pwd)"
seeds="$here/corpus"
names=("$@")
if ((${#names[@]} == 0)); then
  for program in "$fuzz"/*_fuzz; do names+=("$(basename "${program%_fuzz}")"); done
fi
mkdir -p "$campaign"

one_fuzzer() {
  local name=$1 dir="$campaign/$1"
  mkdir -p "$dir/corpus" "$dir/crashes"
  # A later campaign in the same folder numbers its batches on from the earlier ones.
  local done_before
  done_before=$(find "$dir" -maxdepth 1 -name 'batch*.log' | wc -l)
  for ((batch = done_before + 1; batch <= done_before + batches; ++batch)); do
    local log="$dir/batch$batch.log" started=$SECONDS dict=()
    [[ -f $here/$name.dict ]] && dict=(-dict="$here/$name.dict")
    nice -n 10 "$fuzz/${name}_fuzz" -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 \
      -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$dir/crashes/" "${dict[@]}" \
      "$dir/corpus" "$seeds/$name" >"$log" 2>&1 || true
    local runs cov
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    cov=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9a-zA-Z]+' || true)
    echo "$(date -u +%FT%TZ) $name batch $batch: $(((SECONDS - started) / 60)) min, $runs runs, $cov," \
      "crashes kept: $(ls "$dir/crashes" | wc -l)" >>"$campaign/summary.txt"
  done
}
export -f one_fuzzer
export fuzz campaign minutes batches seeds here
printf '%s\n' "${names[@]}" | xargs -P "$parallel" -I{} bash -c 'one_fuzzer {}'
