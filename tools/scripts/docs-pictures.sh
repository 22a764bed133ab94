#!/usr/bin/env bash
# Takes the pictures of docs/ in a window, one run per screen shape, under a virtual X display at
# least as large as the largest shape:
#   tools/scripts/docs-pictures.sh [BUILD_DIR]      (default build-test)
# Each shape's pictures land in docs/shapes/WxH/ (lobby, popup, board, fight, pause, win, lose);
# the 540x960 ones are also the README's own (docs/lobby.png, docs/merge-board.png, ...), and
# docs/shapes/.gitignore says which of the others are kept. About 10 minutes with llvmpipe.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
game="$root/${1:-build-test}/bin/zombie-merge"
shapes=(540x960 1080x1920 1080x2340 1440x3200 768x1024)
for shape in "${shapes[@]}"; do
  out="$root/docs/shapes/$shape"
  data=$(mktemp -d)
  mkdir -p "$out"
  (cd "$out" && xvfb-run -a -s "-screen 0 1500x3300x24" "$game" --content "$root/content" --data-dir "$data" \
    --screen "$shape" --dt 0.0166667 --verbosity Errors --script "$root/tools/scripts/docs-pictures.txt")
  rm -rf "$data"
  echo "$shape: $(ls "$out" | tr '\n' ' ')"
done
# The README's own names for the 540x960 pictures.
for pair in lobby:lobby popup:weapon-popup board:merge-board fight:fight pause:pause win:win lose:lose; do
  cp "docs/shapes/540x960/${pair%%:*}.png" "docs/${pair##*:}.png"
done
