#!/usr/bin/env bash
# Idle CPU of the running program with every timer on (the doze detector included), measured
# from the kernel's accounting of its user and system time over a span of seconds.
# Usage: bench/idle_cpu.sh [seconds]   (needs a build in build/; runs under Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
span="${1:-60}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
printf '[SETDATA]\r\nSET_1=1\r\n' > "$work/LUMIKAP.INI"
export XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" --home "$2/" & pid=$!
  sleep 5 # past the greeting
  ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  hz=$(getconf CLK_TCK)
  before=$(ticks); sleep "$3"; after=$(ticks)
  rss=$(awk "/VmRSS/ {print \$2}" /proc/$pid/status)
  kill -TERM $pid; wait $pid
  awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$3" -v rss="$rss" \
    "BEGIN { printf \"idle CPU: %.3f %% of one core over %d s; resident memory %d KiB\n\", (a-b)*100/hz/s, s, rss }"
' _ "$PWD/build/bin/lumika" "$work" "$span"
