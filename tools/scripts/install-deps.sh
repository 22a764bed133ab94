#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, and only those missing.
# Used by ./play.sh and ./test.sh; runs apt-get as root, else through sudo.
#   install-deps.sh          what the build, the tests and the game need
#   install-deps.sh --fuzz   and clang with its libFuzzer runtime (./test.sh --fuzz)
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config python3
  libsdl2-dev libgl-dev libgl1-mesa-dri libbullet-dev librecast-dev libsqlite3-dev
  nlohmann-json3-dev libglm-dev libstb-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth strace
  sox vorbis-tools  # tools/generate_audio.py encodes the music, docs/ draw the spectrogram
  python3-matplotlib  # tools/balance_plots.py draws the balance report's plots
)
if [[ "${1:-}" == "--fuzz" ]]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for package in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "error: packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
