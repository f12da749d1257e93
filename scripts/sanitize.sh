#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer: builds
# build-asan (scripts/build-asan.sh) and runs every test there; any sanitizer report fails
# its test. Extra arguments go to ctest (e.g. -R test_schemefile).
# Not part of .ci/run: on a 2-core machine the sanitized build alone takes longer than the
# rest of CI together.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-asan.sh
source scripts/sanitizer-env.sh
cd build-asan
ctest --output-on-failure -j"$(nproc)" --timeout 900 "$@"
