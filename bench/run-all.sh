#!/usr/bin/env bash
# Runs every benchmark of this build: each executable named *_bench in the bench folders beside
# this script. Arguments are passed to every benchmark (for example --benchmark_filter=Load).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t benches < <(find "$here" -type f -name '*_bench' -perm -u+x | sort)
if [[ ${#benches[@]} -eq 0 ]]; then
  echo "no benchmark executables under $here: build the release preset first" >&2
  exit 1
fi
for b in "${benches[@]}"; do
  echo "== ${b#"$here"/}"
  "$b" "$@"
done
