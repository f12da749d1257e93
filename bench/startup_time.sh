#!/usr/bin/env bash
# Whole-program timing: milliseconds from starting tintora to its main window being
# mapped, on a private Xvfb, as the median of N runs (default 9).
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${1:-build/bin/tintora}"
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
times=()
for _ in $(seq "$RUNS"); do
  start=$(date +%s%N)
  "$BIN" /Quiet >>"$tmp/app.log" 2>&1 &
  app=$!
  # Poll every 10 ms (xdotool's own --sync waits half a second between tries).
  until xdotool search --onlyvisible --name '^Tintora' >/dev/null 2>&1; do
    if ! kill -0 $app 2>/dev/null; then echo "tintora ended early:"; cat "$tmp/app.log"; exit 1; fi
    sleep 0.01
  done
  end=$(date +%s%N)
  kill $app; wait $app 2>/dev/null || true
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to first shown window: median ${sorted[$(( RUNS / 2 ))]} ms over $RUNS runs (all: ${times[*]})"
