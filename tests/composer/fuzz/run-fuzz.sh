#!/usr/bin/env bash
# Builds the tokenizer's libFuzzer target with clang and runs it.
#   tests/composer/fuzz/run-fuzz.sh [RUNS]   (default 1000000; seeds: the installed templates)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../.." && pwd)
out=${FUZZ_DIR:-/tmp/tintora-fuzz}
mkdir -p "$out/corpus"
cp "$src"/resources/templates/*.tpl "$src"/resources/templates/*.sst "$out/corpus/"
clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined \
  -I"$src/src/composer" -I"$src/src/colour" $(pkg-config --cflags Qt6Core) \
  "$here/HtmlTokenizerFuzz.cpp" "$src/src/composer/HtmlTokenizer.cpp" "$src/src/composer/StyleSheet.cpp" \
  "$src/src/composer/ColorMapping.cpp" "$src/src/colour/ColorText.cpp" "$src/src/colour/HSLUtils.cpp" \
  $(pkg-config --libs Qt6Core) -o "$out/tokenizer-fuzz"
"$out/tokenizer-fuzz" -runs="${1:-1000000}" -max_len=4096 -timeout=5 "$out/corpus"
