#!/usr/bin/env bash
# Whole-program timing: milliseconds from starting a program to its window being mapped,
# on a private Xvfb, as the median of N runs (default 9).
#   bench/startup_time.sh [PROGRAM [WINDOW-TITLE-REGEX]]
# defaults: build/bin/tintora '^Tintora'. Examples:
#   bench/startup_time.sh build/bin/ribbonet '^Ribbonet$'
#   bench/startup_time.sh build/bench/tintora-bare-window '^Bare Qt window$'
# With COMPARE=1 the bare window is timed as well and the ratio printed.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${1:-build/bin/tintora}"
NAME="${2:-^Tintora}"
RUNS="${RUNS:-9}"
export XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR
tmp=$(mktemp -d)
XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Xvfb picks a free display number and writes it to fd 3.
dpyfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dpyfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$dpyfile" ] && break; sleep 0.05; done
display=:$(head -n1 "$dpyfile")
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# median_ms PROGRAM TITLE-REGEX: prints the median start-to-window time.
median_ms() {
  local times=() start end app
  for _ in $(seq "$RUNS"); do
    start=$(date +%s%N)
    "$1" /Quiet >>"$tmp/app.log" 2>&1 &
    app=$!
    # Poll every 10 ms (xdotool's own --sync waits half a second between tries).
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
      if ! kill -0 $app 2>/dev/null; then echo "$1 ended early:" >&2; cat "$tmp/app.log" >&2; exit 1; fi
      sleep 0.01
    done
    end=$(date +%s%N)
    kill $app; wait $app 2>/dev/null || true
    times+=($(( (end - start) / 1000000 )))
  done
  local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "$1: start to first shown window: median ${sorted[$(( RUNS / 2 ))]} ms over $RUNS runs (all: ${times[*]})" >&2
  echo "${sorted[$(( RUNS / 2 ))]}"
}
ms=$(median_ms "$BIN" "$NAME")
if [ "${COMPARE:-0}" = 1 ]; then
  bare=$(median_ms build/bench/tintora-bare-window '^Bare Qt window$')
  echo "ratio to a bare Qt window: $(awk -v a="$ms" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')"
fi
