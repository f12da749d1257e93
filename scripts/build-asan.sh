#!/usr/bin/env bash
# Builds Tintora with AddressSanitizer and UndefinedBehaviorSanitizer (clang) into
# build-asan, with the fuzz harnesses' coverage, so that one build serves
# scripts/sanitize.sh and scripts/fuzz.sh. Arguments: the targets to build (all when none).
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi
bash scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTORA_FUZZ=ON \
  -DTINTORA_BUILD_BENCH=OFF >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build-asan -j"$(nproc)" --target "$@"
else
  cmake --build build-asan -j"$(nproc)"
fi
