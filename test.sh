#!/usr/bin/env bash
# Installs what is missing, builds one configuration with warnings as errors, and runs every test.
#   ./test.sh              Release build in build-test/
#   ./test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   ./test.sh --fuzz SECONDS
#                          clang + libFuzzer (with ASan/UBSan) build in build-fuzz/; each fuzz target
#                          searches SECONDS from its corpus, new finds kept in build-fuzz/corpus/
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  echo "usage: ./test.sh [--sanitize | --fuzz SECONDS]" >&2
  exit 2
}

build_dir=build-test
options=(-DCMAKE_BUILD_TYPE=Release -DZM_WARNINGS_AS_ERRORS=ON)
fuzz_seconds=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --sanitize)
      build_dir=build-asan
      options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZM_WARNINGS_AS_ERRORS=ON -DZM_SANITIZE=ON)
      ;;
    --fuzz)
      [[ $# -ge 2 && "$2" =~ ^[0-9]+$ && "$2" -gt 0 ]] || usage
      fuzz_seconds=$2
      shift
      ;;
    *)
      usage
      ;;
  esac
  shift
done

if [[ -n "$fuzz_seconds" ]]; then
  tools/scripts/install-deps.sh --fuzz
  jobs=$(nproc 2>/dev/null || echo 2)
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZM_FUZZ=ON \
    -DZM_BUILD_BENCH=OFF >/dev/null
  targets=(content_reader script_parser save_loader)
  cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"
  declare -A seeds=(
    [content_reader]="content/scenes content/templates"
    [script_parser]="tests/fuzz/corpus/script"
    [save_loader]="tests/fuzz/corpus/save"
  )
  failed=0
  for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    for seed in ${seeds[$target]}; do
      find "$seed" -type f -exec cp -n {} "$corpus/" \;
    done
    echo "== fuzz_$target for $fuzz_seconds s over $(ls "$corpus" | wc -l) inputs"
    if ! (cd build-fuzz && "tests/fuzz_$target" "corpus/$target" -max_total_time="$fuzz_seconds" \
          -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="fuzz_$target-" 2>&1 |
          tail -n 12); then
      failed=1
    fi
  done
  exit $failed
fi

tools/scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
cd "$build_dir"
ctest --output-on-failure -j "$jobs" --timeout 300
