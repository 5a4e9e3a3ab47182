#!/usr/bin/env bash
# Lumika's LZH unpacking beside the lhasa tool's `lha x`, both as whole processes, on two
# archives made here by jlha-utils: 50 MB of files (25 MB stored as -lh0-, 25 MB of text as
# -lh5-) and 200 MB of text and program-like data as -lh7-. The two unpack in turn, RUNS times
# each, into fresh folders; both outputs are checked to hold the same contents first.
# Usage: bench/unpack_vs_lha.sh [RUNS]   (needs a build in build/, lha and jlha)
# Prints one line per archive: name|lha x ms (median)|Lumika ms (median)|median ratio
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
unpack=$PWD/build/bin/unpack_bench
for tool in lha jlha "$unpack"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make NAME KIND JLHA-OPTIONS FILES...: packs the files that unpack_bench writes for KIND.
make_archive() {
    local name=$1 kind=$2
    mkdir -p "$work/src/$name"
    "$unpack" files "$work/src/$name" "$kind"
    shift 2
    while [ $# -gt 0 ]; do
        (cd "$work/src/$name" && jlha "a$1" "$work/$name.lzh" $2 >/dev/null)
        shift 2
    done
    rm -rf "$work/src/$name"
}
make_archive mixed mixed qz 'STORED*.BIN' qo5 'TEXT*.TXT'
make_archive large large qo7 '*'

# timed COMMAND...: runs it and prints how long it took, in microseconds.
timed() {
    local t0
    t0=$(date +%s%N)
    "$@" >/dev/null
    echo $((($(date +%s%N) - t0) / 1000))
}
# Sorted "path checksum" lines of a folder's files; lha writes MS-DOS names in lower case.
contents() { (cd "$1" && find . -type f -exec md5sum {} + | awk '{print tolower($2), $1}' | sort); }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

for name in mixed large; do
    archive=$work/$name.lzh
    mkdir "$work/check-lha" "$work/check-ours"
    lha xqw="$work/check-lha" "$archive"
    "$unpack" unpack "$archive" "$work/check-ours" || { echo "$name: not clean" >&2; exit 1; }
    [ "$(contents "$work/check-lha")" = "$(contents "$work/check-ours")" ] ||
        { echo "$name: the contents differ" >&2; exit 1; }
    rm -rf "$work/check-lha" "$work/check-ours"

    lha_times=() our_times=() ratios=()
    for round in $(seq "$runs"); do
        out=$work/out$round
        # Each goes first in every other round, so that neither always finds the other's
        # written pages still on their way to the disk.
        if [ $((round % 2)) = 1 ]; then
            a=$(timed lha xqw="$out-lha" "$archive")
            b=$(timed "$unpack" unpack "$archive" "$out-ours")
        else
            b=$(timed "$unpack" unpack "$archive" "$out-ours")
            a=$(timed lha xqw="$out-lha" "$archive")
        fi
        rm -rf "$out-lha" "$out-ours"
        lha_times+=("$a")
        our_times+=("$b")
        ratios+=("$(awk -v a="$b" -v b="$a" 'BEGIN {printf "%.3f", a / b}')")
    done
    case $name in
        mixed) label="50 MB: 25 stored, 25 -lh5-" ;;
        large) label="200 MB -lh7-" ;;
    esac
    printf '%s|%s|%s|%s\n' "$label" \
        "$(printf '%s\n' "${lha_times[@]}" | median | awk '{printf "%.0f", $1 / 1000}')" \
        "$(printf '%s\n' "${our_times[@]}" | median | awk '{printf "%.0f", $1 / 1000}')" \
        "$(printf '%s\n' "${ratios[@]}" | median)"
done
