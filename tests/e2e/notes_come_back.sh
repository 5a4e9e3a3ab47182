#!/usr/bin/env bash
# The real binary under Xvfb: a note that was open at the last exit opens again at start, and
# a close by the session keeps its text and its flag for the next start.
set -euo pipefail
lumika="$1"

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" LUMIKA_HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$LUMIKA_HOME"
printf '[FORMS1]\r\nFOX_1=1\r\n' > "$LUMIKA_HOME/LUMIKAP.INI"
printf '\x8a\x6f\x82\xa6\x8f\x91\x82\xab' > "$LUMIKA_HOME/PST1.INI" # 覚え書き in CP932
cp "$LUMIKA_HOME/PST1.INI" "$work/expected"

fail() { echo "FAIL: $*" >&2; [ ! -s "$work/log" ] || tail -n 20 "$work/log" >&2; exit 1; } # with what the program said

"$lumika" >"$work/log" 2>&1 &
pid=$!
windows=0
for _ in $(seq 300); do
  windows=$( (xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true) | wc -l)
  [ "$windows" -ge 2 ] && break
  sleep 0.1
done
[ "$windows" -ge 2 ] || fail "the note did not open with the main window ($windows windows)"

sleep 2 # let the greeting finish
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"

grep -q '^FOX_1=1' "$LUMIKA_HOME/LUMIKAP.INI" || fail "the note's open flag was lost"
cmp -s "$work/expected" "$LUMIKA_HOME/PST1.INI" || fail "the note's text changed"
echo "ok"
