#!/usr/bin/env bash
# Lumika beside desktop programs of its kind, all in one X server and one session bus, as on a
# desktop, in the same run: time from start to the X server's MapNotify of the first window
# (median of 11 rounds, each starting every program once in turn), then CPU, wake-ups and
# memory while every one of them sits idle side by side for SPAN seconds.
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
    # name|command line, each started through env alike; each Lumika has its own instance lock
    peers=("bare Qt window|env $PWD/build/bin/bare_window"
           "Lumika|env XDG_RUNTIME_DIR=$work/default/run $PWD/build/bin/lumika --home $work/default/"
           "Lumika, doze on|env XDG_RUNTIME_DIR=$work/doze/run $PWD/build/bin/lumika --home $work/doze/")
    if command -v xclock >/dev/null; then
        peers+=("xclock -update 1|env $(command -v xclock) -update 1")
    fi
    oneko=$(command -v oneko || ls /usr/games/oneko 2>/dev/null || true)
    [ -n "$oneko" ] && peers+=("oneko|env $oneko")
    dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
        bash bench/peers.sh --inside-x "$span" "${peers[@]}" 2> >(grep -v '^dbus-daemon' >&2)
    exit
fi

span=$2
shift 2
cpu_sample() { # each thread of $1: its id and nanoseconds on a CPU, appended to $2
    local f ns
    for f in /proc/"$1"/task/*/schedstat; do
        read -r ns _ 2>/dev/null <"$f" && f=${f%/schedstat} && echo "${f##*/} $ns"
    done >>"$2"
}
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

declare -A pid sw0 times
for round in $(seq 11); do
    for peer in "$@"; do
        IFS='|' read -r name cmd <<<"$peer"
        read -r ms p < <(build/bin/map_watch $cmd 2>/dev/null) ||
            { echo "$name did not start" >&2; continue; }
        times[$name]+="$ms "
        stop $p
    done
done

# All of them idle together; Lumika's greeting is over before the span begins. CPU time is
# read in nanoseconds from each thread every second (a thread that ends takes at most its
# last second with it).
samples=$(mktemp -d)
for peer in "$@"; do
    IFS='|' read -r name cmd <<<"$peer"
    $cmd >/dev/null 2>&1 &
    pid[$name]=$!
done
sleep 6
n=0
for name in "${!pid[@]}"; do
    sw0[$name]=$(switches ${pid[$name]})
    n=$((n + 1))
    cpu_sample ${pid[$name]} "$samples/$n.first"
    echo "$name" >"$samples/$n.name"
done
for _ in $(seq "$span"); do
    sleep 1
    n=0
    for name in "${!pid[@]}"; do
        n=$((n + 1))
        cpu_sample ${pid[$name]} "$samples/$n.all"
    done
done
n=0
for name in "${!pid[@]}"; do
    n=$((n + 1))
    p=${pid[$name]}
    cpu_ns=$(awk 'FNR == NR { first[$1] = $2; next } $2 > last[$1] { last[$1] = $2 }
                  END { for (t in last) s += last[t] - first[t]; print s + 0 }' \
        "$samples/$n.first" "$samples/$n.all")
    sw=$(($(switches $p) - sw0[$name]))
    rss=$(awk '/^VmRSS/ {print $2}' /proc/$p/status)
    priv=$(awk '/^Private_Dirty/ {print $2}' /proc/$p/smaps_rollup)
    start=$(printf '%s\n' ${times[$name]} | median)
    echo "$name|$start|$cpu_ns|$sw|$rss|$priv" >"$samples/$n.row"
    stop $p
done
for peer in "$@"; do
    IFS='|' read -r name cmd <<<"$peer"
    row=$(grep -lx "$name" "$samples"/*.name | sed 's/name$/row/')
    IFS='|' read -r _ start cpu_ns sw rss priv <"$row"
    awk -v n="$name" -v s="$start" -v c="$cpu_ns" -v span="$span" -v w="$sw" -v r="$rss" \
        -v pr="$priv" \
        'BEGIN { printf "%s|%.1f|%.1f|%.2f|%d|%d\n", n, s, c / 1e6 * 60 / span, w / span, r, pr }'
done
rm -rf "$samples"
