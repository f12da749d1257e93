#!/usr/bin/env bash
# Runs the libFuzzer harnesses of fuzz/: `scripts/fuzz.sh TARGET SECONDS` one of them,
# `scripts/fuzz.sh all SECONDS` each in turn. Builds them first (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, in build-asan). Each target's corpus grows in
# build-asan/fuzz-corpus/TARGET, seeded from fuzz/seeds/TARGET; a crash, a hang (1 s per
# input), a leak or a sanitizer report stops the run with its input saved in
# build-asan/fuzz-artifacts/. Prints the executions made. FUZZ_RUNS=N stops a target after
# N executions (before SECONDS are up); FUZZ_MAX_LEN=N keeps inputs to N bytes (a target
# whose cost grows with the input runs faster on shorter ones).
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

bash scripts/build-asan.sh $(for t in $run; do echo "fuzz_$t"; done)

source scripts/sanitizer-env.sh
mkdir -p build-asan/fuzz-artifacts
status=0
for t in $run; do
  corpus=build-asan/fuzz-corpus/$t
  mkdir -p "$corpus"
  log=build-asan/fuzz-artifacts/$t.log
  if ! build-asan/fuzz/fuzz_$t "$corpus" fuzz/seeds/$t -max_total_time="$seconds" -runs="${FUZZ_RUNS:--1}" -timeout=1 -rss_limit_mb=2048 ${FUZZ_MAX_LEN:+-max_len=$FUZZ_MAX_LEN} \
      -artifact_prefix=build-asan/fuzz-artifacts/$t- -print_final_stats=1 >"$log" 2>&1; then
    status=1
    echo "$t: FAILED (see $log)"
    grep -m3 -E "ERROR|SUMMARY|runtime error" "$log" || true
  fi
  echo "$t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0) executions"
done
exit $status
