#!/usr/bin/env bash
# Installs what is missing, builds the game (Release, into build/) and starts it.
# Any options are passed to the game; see docs/automation.md or ./play.sh --help.
set -euo pipefail
cd "$(dirname "$0")"

tools/scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZM_BUILD_TESTS=OFF -DZM_BUILD_BENCH=OFF >/dev/null
cmake --build build --target zombie-merge

exec build/bin/zombie-merge --content "$PWD/content" "$@"
