#!/usr/bin/env bash
# Installs what is missing, builds one configuration with warnings as errors, and runs every test.
#   ./test.sh              Release build in build-test/
#   ./test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -euo pipefail
cd "$(dirname "$0")"

build_dir=build-test
options=(-DCMAKE_BUILD_TYPE=Release -DZM_WARNINGS_AS_ERRORS=ON)
for argument in "$@"; do
  case "$argument" in
    --sanitize)
      build_dir=build-asan
      options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZM_WARNINGS_AS_ERRORS=ON -DZM_SANITIZE=ON)
      ;;
    *)
      echo "usage: ./test.sh [--sanitize]" >&2
      exit 2
      ;;
  esac
done

tools/scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
cd "$build_dir"
ctest --output-on-failure -j "$jobs" --timeout 300
