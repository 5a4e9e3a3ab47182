#!/usr/bin/env bash
# The X server killed while text typed into the composer has not rested its second: the text
# is in UNSAVED.TXT all the same, she says why she ended and leaves no lock. She runs on an X server this
# script starts and kills itself (the one the test runs in stays).
source "$(dirname "$0")/setup.sh"
source "$e2e_dir/composer.sh"
lumika="$1"
unsaved="$LUMIKA_HOME/UNSAVED.TXT"

Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display" 2>>"$work/xvfb.log" &
xvfb=$!
shown_number() { [ -s "$work/display" ]; }
eventually shown_number || fail "the extra X server did not start"
DISPLAY=":$(head -1 "$work/display")"
export DISPLAY
unset XAUTHORITY

launch_started
open_composer "$main" || fail "the composer did not open"
xdotool mousemove 250 $((40 + title)) click 1
xdotool type --delay 50 'abc'
holds() { grep -aq "$1" "$unsaved" 2>/dev/null; }
eventually holds 'abc' || fail "the text typed was never kept"
# Right of "abc" and its caret on the first line: only the new text is drawn there.
line=(156 $((4 + title)) 80 18)
before=$(snapshot "${line[@]}")
xdotool type --delay 20 'xyz'
differs() { [ "$(snapshot "${line[@]}")" != "$before" ]; }
eventually differs || fail "the text typed was not shown"
kill -TERM "$xvfb" # its clients see the connection broken all the same
wait "$xvfb" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
# The keeper's second has not passed when the text is first drawn: only the way out wrote it.
holds 'abcx' || fail "the text typed in the last second was lost: $(cat "$unsaved")"
said '画面（X サーバー）との接続が切れました。' || fail "she did not say why she ended"
lock="$XDG_RUNTIME_DIR/lumika.lock"
flock -n "$lock" true 2>/dev/null || [ ! -e "$lock" ] || fail "the single-instance lock is still held"
echo "ok"
