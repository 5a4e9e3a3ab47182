#!/usr/bin/env bash
# Resident memory and time to the first shown window: Lumika against a bare Qt window of the
# same size, each started five times under Xvfb. Usage: bench/footprint.sh (needs build/).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  measure() { # name title command...
    local name=$1 title=$2; shift 2
    local total_ms=0 rss=0
    for i in 1 2 3 4 5; do
      local start=$(date +%s%N)
      "$@" & local pid=$!
      until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do sleep 0.005; done
      local end=$(date +%s%N)
      total_ms=$(( total_ms + (end - start) / 1000000 ))
      sleep 2
      rss=$(awk "/VmRSS/ {print \$2}" /proc/$pid/status)
      kill -TERM $pid; wait $pid || true
    done
    echo "$name: first window after $(( total_ms / 5 )) ms on average; resident memory $rss KiB"
  }
  measure "bare Qt window" bare "$1"
  rm -rf "$2/home"
  measure "Lumika" Lumika_S "$3" --home "$2/home"
' _ "$PWD/build/bin/bare_window" "$work" "$PWD/build/bin/lumika"
