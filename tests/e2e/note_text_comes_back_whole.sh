#!/usr/bin/env bash
# The real binary under Xvfb: a note typed in the composer with characters CP932 lacks (an
# emoji and 𠮷) is written whole behind the UTF-8 mark, and comes back whole after a restart.
# With LUMIKA_E2E_SHOTS set, the note after the restart is saved there as a picture.
set -euo pipefail
source "$(dirname "$0")/composer.sh"
lumika="$1"

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" LUMIKA_HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$LUMIKA_HOME"
printf '[pach]\r\nTS4=0\r\n' >"$LUMIKA_HOME/LUMIKAP.INI" # no voice: nothing to wait for

fail() { echo "FAIL: $*" >&2; [ ! -s "$work/log" ] || tail -n 20 "$work/log" >&2; exit 1; } # with what the program said

here=$(cd "$(dirname "$0")" && pwd)
main=
start() {
  "$lumika" >>"$work/log" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    main=$(xdotool search --onlyvisible --name '^Lumika_S' 2>/dev/null | head -1) || true
    [ -n "$main" ] && return
    sleep 0.1
  done
  fail "the character window did not appear"
}
width() { xwininfo -id "$1" | awk '/Width:/ {print $NF}'; }
stop() {
  kill -TERM "$pid"
  wait "$pid" || fail "exit status $?"
  pid=
}

start
sleep 1
open_composer "$main" || fail "the composer did not open (the window is $(width "$main") wide)"
xdotool mousemove 250 $((40 + title)) click 1
# Characters the keyboard map lacks get keys of their own first, so that each stays typed
# however late the program reads the map.
text='漢字メモ😀𠮷end'
python3 "$here/bind_keys.py" "$text"
xdotool type --delay 100 "$text"
xdotool mousemove 410 $((116 + title)) click 1 # 付箋作成
for _ in $(seq 200); do
  [ -s "$LUMIKA_HOME/PST1.INI" ] && break
  sleep 0.1
done
printf '\xEF\xBB\xBF漢字メモ😀𠮷end' >"$work/expected"
cmp -s "$work/expected" "$LUMIKA_HOME/PST1.INI" ||
  fail "the note was not written whole: $(od -An -tx1 "$LUMIKA_HOME/PST1.INI" | tr -d " \n")"
stop

start
windows=0
for _ in $(seq 300); do
  windows=$( (xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true) | wc -l)
  [ "$windows" -ge 2 ] && break
  sleep 0.1
done
[ "$windows" -ge 2 ] || fail "the note did not open again ($windows windows)"
if [ -n "${LUMIKA_E2E_SHOTS:-}" ]; then
  sleep 0.5
  import -window root "$LUMIKA_E2E_SHOTS/note_text_comes_back_whole.png"
fi
stop
cmp -s "$work/expected" "$LUMIKA_HOME/PST1.INI" || fail "the note changed over a restart"
echo "ok"
