#!/usr/bin/env bash
# The long runs, kept out of the test run, in the AddressSanitizer + UndefinedBehaviorSanitizer
# build (the asan preset):
#
#   scripts/long-runs.sh careers [SEEDS] [FIRST]      SEEDS careers of up to 25 seasons through
#                                                     safehands-sim (default 100 from seed 1)
#   scripts/long-runs.sh monkey [SEEDS] [EVENTS] [FIRST]
#                                                     the monkey: SEEDS runs of EVENTS gestures
#                                                     from the launcher (default 4 x 100 000)
#
# Seed s of the careers starts in nation s % 6 at start-list row s % 5 on difficulty s % 3. Runs
# go side by side on LONG_RUN_JOBS cores (default half the machine). Each failure (an exit code
# other than 0, a sanitizer report) is printed with its seed and output; at the
# end one line gives the runs, the failures and the time. The exit code is 1 when any run failed.
# (The game's own notes on standard error, such as a removed temporary file, are no failure.)
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-}
jobs=${LONG_RUN_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
game=build/asan/game
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

case "$what" in
  careers) seeds=${2:-100}; first=${3:-1}; targets=(safehands-sim game_data) ;;
  monkey) seeds=${2:-4}; events=${3:-100000}; first=${4:-1}; targets=(safehands-monkey game) ;;
  *) sed -n '2,15p' "$0" >&2; exit 2 ;;
esac

scripts/deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan --target "${targets[@]}" >/dev/null

# One run: its output in $out/<seed>.out and .err, its exit code in $out/<seed>.code.
run_one() {
  local seed=$1 code=0
  if [[ $what == careers ]]; then
    "$game/safehands-sim" career --data "$game" --seed "$seed" --seasons 25 --nation $((seed % 6)) \
      --team-row $((seed % 5)) --difficulty $((seed % 3)) >"$out/$seed.out" 2>"$out/$seed.err" || code=$?
  else
    build/asan/tests/app/safehands-monkey --seed "$seed" --events "$events" \
      >"$out/$seed.out" 2>"$out/$seed.err" || code=$?
  fi
  echo "$code" >"$out/$seed.code"
}
export -f run_one
export what game out events=${events:-0}

start=$(date +%s.%N)
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} bash -c 'run_one {}'
end=$(date +%s.%N)

failures=0
for seed in $(seq "$first" $((first + seeds - 1))); do
  code=$(cat "$out/$seed.code")
  if [[ $code != 0 ]] || grep -q 'Sanitizer\|runtime error:' "$out/$seed.err"; then
    failures=$((failures + 1))
    echo "FAILED seed $seed (exit code $code):"
    tail -n 40 "$out/$seed.err"
  fi
done
if [[ $what == careers ]]; then
  seasons=$(cat "$out"/*.out | grep -c '^season ' || true)
  retired=$(cat "$out"/*.out | grep -c '^retired at ' || true)
  played=$(cat "$out"/*.out | awk '/^total / { ms += $2; days += $5 } END { printf "%d league days in %.1f s", days, ms / 1000 }')
  detail="$seasons seasons, $retired careers retired, $played of the careers' own time"
else
  detail=$(cat "$out"/*.out | awk '/ events / { e += $3; f += $8; c += $12; s += $14; r += $17 }
    END { printf "%d gestures, %d frames, %d careers, %d season ends, %d career ends", e, f, c, s, r }')
fi
printf '%s: %d runs on %d cores, %d failed; %s; %.0f s\n' "$what" "$seeds" "$jobs" "$failures" "$detail" \
  "$(awk "BEGIN { print $end - $start }")"
[[ $failures == 0 ]]
