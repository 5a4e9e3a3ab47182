#!/usr/bin/env bash
# The real binary under Xvfb: a drag from the lower left of the character, where the hidden
# read-outs lie, to the top edge opens the menu; from the accessories panel a click on the
# upper half of the tarot icon, under the clock text, opens the tarot.
source "$(dirname "$0")/setup.sh"
lumika="$1"
audio_on_disk

launch_started

xdotool mousemove 20 $((80 + title)) mousedown 1 mousemove 20 $((40 + title)) mousemove 20 "$title" mouseup 1
eventually pixel_is 70 $((10 + title)) "#00FF00" || fail "a drag from (20, 80) did not open the menu"

xdotool mousemove 30 $((28 + title)) click 1 # 1_ｱｸｾｻﾘｰ
accessories_shown || fail "the accessories panel did not open"
xdotool mousemove 76 $((10 + title)) click 1
window 'タロット' >/dev/null || fail "a click at (76, 10) did not open the tarot"
echo "ok"
