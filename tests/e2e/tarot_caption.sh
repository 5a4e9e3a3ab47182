#!/usr/bin/env bash
# Under openbox the tarot, a window of one size, carries the caption it draws itself: no frame
# of the window manager's around it (whose maximise button would do nothing), its minimise and
# close buttons at the right end of the strip, and both work. With LUMIKA_E2E_LOGS set the
# caption's picture is kept there.
source "$(dirname "$0")/setup.sh"
lumika="$1"
window_manager
home_without_voice # she starts in the top left corner
launch_started
read -r x y _ < <(client "$main")

# The menu (a drag to her top edge), its accessories, then the tarot icon.
open_menu "$x" "$y" || fail "the menu did not open"
menu_item 1 "$x" "$y" # 1_ｱｸｾｻﾘｰ
accessories_shown "$x" "$y" || fail "the accessories did not show"
click_control Image26 16 7 "$x" "$y"
tarot=$(window 'タロット') || fail "the tarot did not open"

extents() { xprop -id "$tarot" _NET_FRAME_EXTENTS | sed 's/.*= //'; }
eventually test -n "$(extents | grep -E '^[0-9]')" || fail "openbox set no frame extents"
[ "$(extents)" = "0, 0, 0, 0" ] || fail "openbox framed the tarot: $(extents)"
read -r left top width _ < <(client "$tarot")
[ "$width" = 476 ] || fail "the tarot is $width pixels wide"
on_fail() { import -window root "${LUMIKA_E2E_LOGS:-$work}/tarot-caption-fail.png"; }
if [ -n "${LUMIKA_E2E_LOGS:-}" ]; then
  mkdir -p "$LUMIKA_E2E_LOGS"
  import -window root -crop "${width}x${title}+${left}+${top}" +repage "$LUMIKA_E2E_LOGS/tarot-caption.png"
fi

# The buttons are 16 × 14 pixels, 2 apart, at the right end of the 18-pixel strip.
close_x=$((left + width - 2 - 8)) minimise_x=$((left + width - 2 * 18 + 8)) button_y=$((top + 9))
hidden() { xprop -id "$tarot" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
xdotool mousemove "$minimise_x" "$button_y" click 1
eventually hidden || fail "the minimise button did not minimise the tarot"
wmctrl -i -a "$tarot"
back() { ! hidden; }
eventually back || fail "the tarot did not come back"
xdotool mousemove "$close_x" "$button_y" click 1
window_gone 'タロット' || fail "the close button did not close the tarot"
stop
echo "ok"
