#!/usr/bin/env bash
# Installs what is missing, builds and starts Tintora. Without a display it runs on a
# private Xvfb, saves a screenshot, prints its path and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BIN="$PWD/build/bin/tintora"

if [ -n "${DISPLAY:-}" ]; then
  exec "$BIN" "$@"
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
shot="${TINTORA_SCREENSHOT:-$PWD/build/tintora-screenshot.png}"
# Xvfb picks a free display number and writes it to fd 3.
dpyfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dpyfile" >/dev/null 2>&1 &
xvfb=$!
app=""
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$dpyfile" ] && break; sleep 0.05; done
display=:$(head -n1 "$dpyfile")
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$BIN" "$@" &
app=$!
xdotool search --sync --onlyvisible --name '^Tintora' >/dev/null 2>&1 &
finder=$!
for _ in $(seq 100); do kill -0 $finder 2>/dev/null || break; sleep 0.1; done
kill $finder 2>/dev/null || true
sleep 1.5
import -window root "$shot"
echo "Tintora ran on the private display $display; screenshot saved to $shot"
