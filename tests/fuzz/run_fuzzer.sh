#!/usr/bin/env bash
# Runs one built fuzzer for a few seconds over its committed corpus. New inputs go to a scratch
# folder, never into the committed corpus; a crash fails the run and leaves its input in OUT_DIR.
# A tests/fuzz/<name>.dict gives the mutator that format's marks.
# Usage: run_fuzzer.sh OUT_DIR NAME CORPUS_DIR SECONDS
set -euo pipefail
out=$1 name=$2 corpus=$3 seconds=$4
scratch="$out/$name-scratch"
rm -rf "$scratch" && mkdir -p "$scratch"
dict=() here=$(dirname "$0")
[[ -f $here/${name%_fuzz}.dict ]] && dict=(-dict="$here/${name%_fuzz}.dict")
exec "$out/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$out/$name-" "${dict[@]}" "$scratch" "$corpus"
