#!/usr/bin/env bash
# The exit save under kill -9: each round starts Lumika, moves its window to a new place, sends
# the session's SIGTERM (which saves the settings) and kills the process from a few microseconds
# to a few milliseconds later, before, inside or after the save. After every round the settings
# file must be whole: the old content, or the old content with the new position. Temporary files
# a kill leaves are counted; the next start must remove them all.
# Usage: bench/exit_save_kill.sh [rounds]   (needs a build in build/; runs under Xvfb; at most
# about 2 s a round, and never more than 20 minutes in all)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-200}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
mkdir "$work/home"
printf '[pach]\r\nTS4=0\r\nTS8=0\r\n[NAME_NAME]\r\nNAME=Lumika_S\r\n' >"$work/home/LUMIKAP.INI"
export XDG_RUNTIME_DIR="$work/run" LUMIKA_HOME="$work/home" SDL_AUDIODRIVER=dummy
timeout 1200 xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb bash -c '
  set -euo pipefail
  lumika=$1 rounds=$2 ini="$LUMIKA_HOME/LUMIKAP.INI"
  fail() { echo "FAIL: $*" >&2; exit 1; }
  masked() { grep -av "^Form\(Left\|Top\)=" "$1"; }
  temporaries() { find "$LUMIKA_HOME" -maxdepth 2 -name ".*.lumika-??????" | wc -l; }
  appear() {
    for _ in $(seq 100); do
      id=$(xdotool search --onlyvisible --pid "$pid" --name "^Lumika_S$" 2>/dev/null | head -1) &&
        [ -n "$id" ] && return 0
      sleep 0.05
    done
    fail "round $r: the window did not appear"
  }
  # One plain start and exit first, so the file holds every key the exit writes.
  r=0; "$lumika" & pid=$!; appear; sleep 1.5; kill -TERM $pid; wait $pid
  left=0 new=0 old=0
  for r in $(seq "$rounds"); do
    "$lumika" & pid=$!
    appear
    x=$((100 + r % 600))
    xdotool windowmove "$id" "$x" 200
    sleep 0.3
    cp "$ini" "$LUMIKA_HOME/../before"
    spin=$((RANDOM % 1500))
    kill -TERM $pid
    for ((k = 0; k < spin; k++)); do :; done # a few microseconds to a few milliseconds
    kill -9 $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    [ -f "$ini" ] || fail "round $r: the settings file is gone"
    masked "$ini" >"$LUMIKA_HOME/../now.masked"
    masked "$LUMIKA_HOME/../before" >"$LUMIKA_HOME/../before.masked"
    cmp -s "$LUMIKA_HOME/../now.masked" "$LUMIKA_HOME/../before.masked" ||
      fail "round $r: the settings file is neither the old nor the new one"
    if cmp -s "$ini" "$LUMIKA_HOME/../before"; then old=$((old + 1))
    elif grep -aq "^FormLeft=$((x * 15))" "$ini"; then new=$((new + 1))
    else fail "round $r: FormLeft is $(grep -a ^FormLeft= "$ini")"; fi
    left=$((left + $(temporaries)))
  done
  echo "$rounds rounds: $old left the old file, $new the new one; temporaries seen before the next start: $left"
  "$lumika" & pid=$!; appear; sleep 1.5; kill -TERM $pid; wait $pid
  [ "$(temporaries)" -eq 0 ] || fail "temporary files are left after a start"
  stale=$(find "$LUMIKA_HOME" -maxdepth 2 -name "*.INI.??????" | wc -l)
  [ "$stale" -eq 0 ] || fail "$stale older temporaries are left"
  echo "ok: every file old or new, no temporary left after the next start"
' _ "$PWD/build/bin/lumika" "$rounds"
