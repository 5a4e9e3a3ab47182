#!/usr/bin/env bash
# Lumika beside desktop programs of its kind, all in one X server in the same run: time from
# start to the first mapped window (median of 5 starts), then CPU, wake-ups and memory while
# every one of them sits idle side by side for SPAN seconds.
# Usage: bench/peers.sh [SPAN]   (needs a build in build/; runs under Xvfb)
# Prints one line per program: name|start ms|CPU ms a minute|wake-ups a second|RSS KiB|private KiB
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inside-x ]; then
    span="${1:-60}"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/run"
    export XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy
    mkdir "$work/default" "$work/doze" && mkdir -m 700 "$work/default/run" "$work/doze/run"
    printf '[SETDATA]\r\nSET_1=1\r\n' >"$work/doze/LUMIKAP.INI"
    # name|window title (xdotool regex)|command line; each Lumika has its own instance lock
    peers=("bare Qt window|^bare\$|$PWD/build/bin/bare_window"
           "Lumika|^Lumika_S|env XDG_RUNTIME_DIR=$work/default/run $PWD/build/bin/lumika --home $work/default/"
           "Lumika, doze on|^Lumika_S|env XDG_RUNTIME_DIR=$work/doze/run $PWD/build/bin/lumika --home $work/doze/")
    if command -v xclock >/dev/null; then
        peers+=("xclock -update 1|^xclock\$|$(command -v xclock) -update 1")
    fi
    oneko=$(command -v oneko || ls /usr/games/oneko 2>/dev/null || true)
    [ -n "$oneko" ] && peers+=("oneko|oneko\$|$oneko")
    xvfb-run -a -s "-screen 0 1024x768x24" bash bench/peers.sh --inside-x "$span" "${peers[@]}"
    exit
fi

span=$2
shift 2
hz=$(getconf CLK_TCK)
wait_mapped() { # title pid
    until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.005
    done
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() { # every thread's voluntary and involuntary context switches: its wake-ups
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n}'
}
stop() { # a program that does not end on SIGTERM within 5 s is killed
    kill -TERM "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

declare -A start_ms pid cpu0 sw0
for peer in "$@"; do
    IFS='|' read -r name title cmd <<<"$peer"
    times=()
    for round in 1 2 3 4 5; do
        t0=$(date +%s%N)
        $cmd >/dev/null 2>&1 &
        p=$!
        wait_mapped "$title" $p || { echo "$name did not start" >&2; break; }
        t1=$(date +%s%N)
        times+=($(((t1 - t0) / 1000000)))
        stop $p
    done
    start_ms[$name]=$(printf '%s\n' "${times[@]}" | median)
done

# All of them idle together; Lumika's greeting is over before the span begins.
for peer in "$@"; do
    IFS='|' read -r name title cmd <<<"$peer"
    $cmd >/dev/null 2>&1 &
    pid[$name]=$!
done
sleep 6
for name in "${!pid[@]}"; do
    cpu0[$name]=$(cpu_ticks ${pid[$name]})
    sw0[$name]=$(switches ${pid[$name]})
done
sleep "$span"
for peer in "$@"; do
    IFS='|' read -r name title cmd <<<"$peer"
    p=${pid[$name]}
    cpu=$(($(cpu_ticks $p) - cpu0[$name]))
    sw=$(($(switches $p) - sw0[$name]))
    rss=$(awk '/^VmRSS/ {print $2}' /proc/$p/status)
    priv=$(awk '/^Private_Dirty/ {print $2}' /proc/$p/smaps_rollup)
    awk -v n="$name" -v s="${start_ms[$name]}" -v c="$cpu" -v hz="$hz" -v span="$span" \
        -v w="$sw" -v r="$rss" -v pr="$priv" \
        'BEGIN { printf "%s|%d|%.1f|%.2f|%d|%d\n", n, s, c * 1000 / hz * 60 / span, w / span, r, pr }'
    stop $p
done
