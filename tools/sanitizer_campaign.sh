#!/usr/bin/env bash
# A long attack on the game under AddressSanitizer and UndefinedBehaviorSanitizer:
#   1. MUTATIONS random mutations of the shipped content, each read whole by the check
#      (content_fuzz, in SEEDS runs side by side);
#   2. RUNS full runs of the game on content the check accepted: from the save after level 1's win,
#      boot, the lobby, the merge board, a fight with the finger down, headless, each its own seed.
# It passes when no mutation escapes the check, no run crashes, hangs (RUN_TIMEOUT seconds) or
# ends on an escaped exception, and no sanitizer reports anything. The counts go to standard output
# and to OUT/summary.txt; docs/content.md keeps the last ones.
#   tools/sanitizer_campaign.sh [OUT]     (default build-asan/campaign)
# Environment: JOBS (3) processes side by side, MUTATIONS (10000), RUNS (1000), FRAMES (900) frames
# a run, RUN_TIMEOUT (300) seconds.
set -uo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-3}
mutations=${MUTATIONS:-10000}
runs=${RUNS:-1000}
frames=${FRAMES:-900}
run_timeout=${RUN_TIMEOUT:-300}
out=${1:-build-asan/campaign}
build=build-asan

tools/scripts/install-deps.sh
commit=$(git rev-parse --short HEAD 2>/dev/null)
rm -rf "$out"
mkdir -p "$out/accepted" "$out/logs"
# The content as the binaries are built with it: the checkout may move on while the campaign runs.
cp -r content "$out/content"
cp tests/fuzz/corpus/save/after-a-win.db "$out/start-save.db"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZM_SANITIZE=ON -DZM_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target zombie-merge content_fuzz || exit 2
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The reports a sanitizer writes, whatever the process then does.
sanitizer_pattern='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer'

started=$(date +%s)
echo "== $mutations mutations through the check, $jobs at a time"
seeds=10
per_seed=$(( (mutations + seeds - 1) / seeds ))
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c \
  "\"$build/tests/content_fuzz\" --seed \$((300 + {})) --count $per_seed --content \"$out/content\" \
     --accepted \"$out/accepted/{}\" \
     >\"$out/logs/check-{}.txt\" 2>&1; echo \$? >\"$out/logs/check-{}.status\""
checked=0
refused=0
escaped=0
check_failures=0
for seed in $(seq 1 "$seeds"); do
  line=$(grep '^content_fuzz:' "$out/logs/check-$seed.txt" | tail -n 1)
  if [[ "$line" =~ ^content_fuzz:\ ([0-9]+)\ mutations.*:\ ([0-9]+)\ reported\ as\ errors,\ ([0-9]+)\ escaped ]]; then
    checked=$((checked + BASH_REMATCH[1]))
    refused=$((refused + BASH_REMATCH[2]))
    escaped=$((escaped + BASH_REMATCH[3]))
  fi
  status=$(cat "$out/logs/check-$seed.status")
  if [[ "$status" != 0 ]] || grep -Eq "$sanitizer_pattern" "$out/logs/check-$seed.txt"; then
    check_failures=$((check_failures + 1))
    echo "check run of seed $((300 + seed)) failed (status $status): $out/logs/check-$seed.txt"
  fi
done
check_minutes=$(( ($(date +%s) - started) / 60 ))

echo "== $runs full runs of accepted content, $jobs at a time"
# The first accepted mutations of every seed in turn, so that every run of the check contributes.
find "$out/accepted" -mindepth 2 -maxdepth 2 -type d | sort -V |
  awk -F/ '{ n[$(NF-1)]++; print n[$(NF-1)] "\t" $0 }' | sort -s -n -k1,1 | cut -f2 | head -n "$runs" >"$out/runs.txt"
available=$(wc -l <"$out/runs.txt")
cat >"$out/play.txt" <<'EOF'
until LobbyState 20
wait 1.2
tap StartButton
until MergeState 5
wait 1
tap PlayButton
until ShootState 5
down 540 1000
hold 4
move 700 1100
hold 4
up 700 1100
wait 2
EOF
run_one() {
  local index=$1 mutation=$2
  local work="$out/work/$index"
  rm -rf "$work"
  mkdir -p "$work"
  cp -r "$out/content" "$work/content"
  cp -r "$mutation"/. "$work/content/"
  # From the save after level 1's win: the tutorial is behind, so the board's play button shows.
  mkdir -p "$work/data"
  cp "$out/start-save.db" "$work/data/save.db"
  timeout -s KILL "$run_timeout" "$build/bin/zombie-merge" --headless --seed "$index" --frames "$frames" \
    --script "$out/play.txt" --content "$work/content" --data-dir "$work/data" >"$out/logs/run-$index.txt" 2>&1
  local status=$?
  echo "$status $mutation" >"$out/logs/run-$index.status"
  rm -rf "$work"
}
export -f run_one
export out build frames run_timeout
nl -ba "$out/runs.txt" | xargs -P "$jobs" -n 2 bash -c 'run_one "$1" "$2"' _
played=0
crashed=0
hung=0
frame_failures=0
sanitizer_reports=0
script_stops=0
for status_file in "$out"/logs/run-*.status; do
  [[ -e "$status_file" ]] || continue
  played=$((played + 1))
  read -r status mutation <"$status_file"
  log=${status_file%.status}.txt
  if grep -Eq "$sanitizer_pattern" "$log"; then
    sanitizer_reports=$((sanitizer_reports + 1))
    echo "sanitizer report: $log ($mutation)"
  elif [[ "$status" == 137 ]]; then
    hung=$((hung + 1))
    echo "hung: $log ($mutation)"
  elif [[ "$status" -ge 128 ]]; then
    crashed=$((crashed + 1))
    echo "crashed with status $status: $log ($mutation)"
  elif [[ "$status" == 4 ]]; then
    frame_failures=$((frame_failures + 1))
    echo "an exception escaped a frame: $log ($mutation)"
  elif [[ "$status" != 0 ]]; then
    # The script stopped (a button the mutation hid or renamed): a clean end with its line.
    script_stops=$((script_stops + 1))
  fi
done
minutes=$(( ($(date +%s) - started) / 60 ))

{
  echo "sanitizer campaign $(date -u +%Y-%m-%d), $jobs processes, built from $commit"
  echo "check: $checked mutations, $refused refused as content errors, $((checked - refused)) accepted, $escaped escaped, $check_failures failed runs ($check_minutes min)"
  echo "runs: $played of $available accepted mutations played ($frames frames each), $crashed crashed, $hung hung, $frame_failures escaped exceptions, $sanitizer_reports sanitizer reports, $script_stops stopped by their script"
  echo "total: $minutes min"
} | tee "$out/summary.txt"
[[ $escaped == 0 && $check_failures == 0 && $crashed == 0 && $hung == 0 && $frame_failures == 0 &&
   $sanitizer_reports == 0 && $played -ge $runs ]]
