#!/usr/bin/env bash
# Runs the libFuzzer harnesses of fuzz/: `scripts/fuzz.sh TARGET SECONDS` one of them,
# `scripts/fuzz.sh all SECONDS` each in turn. Builds them first (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, in build-asan). Each target's corpus grows in
# build-asan/fuzz-corpus/TARGET, seeded from fuzz/seeds/TARGET; a crash, a hang (1 s per
# input), a leak or a sanitizer report stops the run with its input saved in
# build-asan/fuzz-artifacts/. Prints the executions made.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: $0 TARGET|all SECONDS" >&2; exit 2; }
target=$1 seconds=$2
targets=$(sed -n 's/^tintora_fuzzer(\([a-z]*\) .*/\1/p' fuzz/CMakeLists.txt)
if [ "$target" = all ]; then
  run=$targets
elif grep -qx "$target" <<<"$targets"; then
  run=$target
else
  echo "unknown target '$target'; known: $(echo $targets)" >&2; exit 2
fi

dpkg-query -W -f='${Status}' clang libclang-rt-14-dev 2>/dev/null | grep -c "install ok installed" | grep -qx 2 || {
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends clang libclang-rt-14-dev
}
bash scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTORA_FUZZ=ON \
  -DTINTORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)" --target $(for t in $run; do echo "fuzz_$t"; done)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-asan/fuzz-artifacts
status=0
for t in $run; do
  corpus=build-asan/fuzz-corpus/$t
  mkdir -p "$corpus"
  log=build-asan/fuzz-artifacts/$t.log
  if ! build-asan/fuzz/fuzz_$t "$corpus" fuzz/seeds/$t -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
      -artifact_prefix=build-asan/fuzz-artifacts/$t- -print_final_stats=1 >"$log" 2>&1; then
    status=1
    echo "$t: FAILED (see $log)"
    grep -m3 -E "ERROR|SUMMARY|runtime error" "$log" || true
  fi
  echo "$t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0) executions"
done
exit $status
