#!/usr/bin/env bash
# The real binary under Xvfb: a drag from the lower left of the character, where the hidden
# read-outs lie, to the top edge opens the menu; from the accessories panel a click on the
# upper half of the tarot icon, under the clock text, opens the tarot.
source "$(dirname "$0")/setup.sh"
lumika="$1"
audio_on_disk

launch_started

control_point Label4 20 14 # the middle read-out
xdotool mousemove "$px" "$py" mousedown 1 mousemove "$px" $((40 + title)) mousemove "$px" "$title" mouseup 1
control_point Picture11 70 10
eventually pixel_is "$px" "$py" "#00FF00" || fail "a drag from where the read-outs lie did not open the menu"

menu_item 1 # 1_ｱｸｾｻﾘｰ
accessories_shown || fail "the accessories panel did not open"
click_control Image26 16 7
window 'タロット' >/dev/null || fail "a click on the tarot icon's upper half did not open the tarot"
echo "ok"
