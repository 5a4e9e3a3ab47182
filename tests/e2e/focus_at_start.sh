#!/usr/bin/env bash
# Under openbox the character window has the focus once the greeting is over: the window
# manager gave it at the first show, during the greeting's clip, and the program took it then.
# Its drawn title bar is dark blue and the keyboard goes to it, with no click needed.
source "$(dirname "$0")/setup.sh"
lumika="$1"
audio_on_disk paced # the focus arrives while the greeting plays
window_manager

launch_started # the greeting's clips
active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$main")\$"; }
eventually active || fail "openbox did not give the character window the focus"
[ "$(xdotool getwindowfocus)" = "$main" ] || fail "the keyboard focus is elsewhere"
colour=$(pixel 115 1) # right of the caption
[ "$colour" = "#000080" ] || fail "the title bar is not drawn active (pixel $colour)"
stop
echo "ok"
