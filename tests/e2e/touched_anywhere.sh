#!/usr/bin/env bash
# The real binary under Xvfb: a drag from the lower left of the character, where the hidden
# read-outs lie, to the top edge opens the menu; from the accessories panel a click on the
# upper half of the tarot icon, under the clock text, opens the tarot.
set -euo pipefail
lumika="$1"
source "$(dirname "$0")/title_bar.sh"

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" LUMIKA_HOME="$work/home"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" SDL_DISKAUDIODELAY=0

fail() { echo "FAIL: $*" >&2; [ ! -s "$work/log" ] || tail -n 20 "$work/log" >&2; exit 1; } # with what the program said
pixel() { import -window root -crop "1x1+$1+$(($2 + title))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }

"$lumika" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 300); do
  xdotool search --name '^Lumika_S$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --name '^Lumika_S$' >/dev/null || fail "the character window did not appear"
sleep 2 # let the greeting finish

xdotool mousemove 20 $((80 + title)) mousedown 1 mousemove 20 $((40 + title)) mousemove 20 "$title" mouseup 1
sleep 0.5
[ "$(pixel 70 10)" = "#00FF00" ] || fail "a drag from (20, 80) did not open the menu"

xdotool mousemove 30 $((28 + title)) click 1 # 1_ｱｸｾｻﾘｰ
sleep 1
xdotool mousemove 76 $((10 + title)) click 1
for _ in $(seq 50); do
  xdotool search --name 'タロット' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --name 'タロット' >/dev/null || fail "a click at (76, 10) did not open the tarot"
echo "ok"
