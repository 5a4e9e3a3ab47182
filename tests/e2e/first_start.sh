#!/usr/bin/env bash
# The real binary under Xvfb with a fresh home: the window appears, a second start ends at
# once without showing anything, a drag to the top edge opens the menu, and the session's
# SIGTERM saves the position on the way out.
set -euo pipefail
lumika="$1"
source "$(dirname "$0")/title_bar.sh"

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" LUMIKA_HOME="$work/home"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" SDL_DISKAUDIODELAY=0

fail() { echo "FAIL: $*" >&2; [ ! -s "$work/log" ] || tail -n 20 "$work/log" >&2; exit 1; } # with what the program said

"$lumika" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 300); do
  xdotool search --name '^Lumika_S$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --name '^Lumika_S$' >/dev/null || fail "the character window did not appear"

timeout 10 "$lumika" || fail "a second start did not end at once"
[ "$(xdotool search --name '^Lumika_S$' | wc -l)" -eq 1 ] || fail "a second window appeared"

sleep 2 # let the greeting finish

# Dragging from the picture to the top edge opens the menu with its green highlight.
xdotool mousemove 60 $((60 + title)) mousedown 1 mousemove 60 $((30 + title)) mousemove 60 "$title" mouseup 1
sleep 0.5
pixel=$(import -window root -crop 1x1+70+$((10 + title)) -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1)
[ "$pixel" = "#00FF00" ] || fail "the menu did not open (pixel $pixel)"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"

ini="$LUMIKA_HOME/LUMIKAP.INI"
grep -q '^FormLeft=' "$ini" || fail "FormLeft was not written"
grep -q '^FormTop=' "$ini" || fail "FormTop was not written"
if [ -f "$LUMIKA_HOME/UFUT.WAV" ]; then
  [ -s "$work/audio.raw" ] || fail "the greeting played no sound"
fi
echo "ok"
