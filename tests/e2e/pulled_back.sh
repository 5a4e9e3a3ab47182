#!/usr/bin/env bash
# pulled_back.sh PROGRAM [WM]: she and a note were saved on a monitor right of this 1024 × 768
# screen that is gone now, at about the same height. Under the window manager WM (openbox or
# xfwm4; none when not given) both come back wholly on the screen and not over each other, and
# the settings file keeps both saved places until the user moves the window: then the note's new
# place is written.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/window_managers.sh"
lumika="$1"
wm="${2:-}"
mkdir -p "$LUMIKA_HOME"
ini="$LUMIKA_HOME/LUMIKAP.INI"
her_left=$(((1024 + 300) * 15)) her_top=$((300 * 15))
note_left=$(((1024 + 320) * 15)) note_top=$((330 * 15))
printf '%s\r\n' '[pach]' TS8=0 TS4=0 '[Sample_FormPos]' "FormLeft=$her_left" "FormTop=$her_top" \
  '[FORMS1]' FOX_1=1 '[MOVEFORM_1]' TIME_1=X PSTX_1=1 PSTX_2=1 PSTX_3=5 \
  '[Sample_FormPos1]' "FormLeft=$note_left" "FormTop=$note_top" >"$ini"
printf 'a note from the third monitor' >"$LUMIKA_HOME/PST1.INI"

[ -z "$wm" ] || start_window_manager "$wm"

# frame ID: "left top right bottom" of a window's outer frame (its client plus the extents a
# window manager drew around it; none for our own frameless windows).
frame() {
  local x y w h l r t b
  read -r x y w h < <(client "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' |
    tr -d ',' | grep . || echo 0 0 0 0)
  echo $((x - l)) $((y - t)) $((x + w + r - 1)) $((y + h + b - 1))
}
on_screen() { # on_screen LEFT TOP RIGHT BOTTOM
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$3" -le 1023 ] && [ "$4" -le 767 ]
}
apart() { # apart A B: the frames "l t r b" A and B do not overlap
  local al at ar ab bl bt br bb
  read -r al at ar ab <<<"$1"
  read -r bl bt br bb <<<"$2"
  [ "$ar" -lt "$bl" ] || [ "$br" -lt "$al" ] || [ "$ab" -lt "$bt" ] || [ "$bb" -lt "$at" ]
}
# settled: her and the note wholly on the screen and apart (a window manager may still be
# framing them when they first show).
settled() {
  her=$(frame "$main") paper=$(frame "$note")
  on_screen $her && on_screen $paper && apart "$her" "$paper"
}
on_fail() { echo "her: $her, the note: $paper"; }

launch_shown
note=$(our_window '付箋 1') || fail "the note did not appear"
eventually settled || fail "she and the note did not come back wholly on the screen, apart"
sleep 1
settled || fail "she and the note did not stay on the screen, apart"
import -window root "$work/pulled_back.png"
[ -z "${LUMIKA_E2E_LOGS:-}" ] || cp "$work/pulled_back.png" "$LUMIKA_E2E_LOGS/pulled_back${wm:+_$wm}.png"
stop
keys() { tr -d '\r' <"$ini" | grep -E "^FormLeft=|^FormTop=" | tr '\n' ' '; }
[ "$(keys)" = "FormLeft=$her_left FormTop=$her_top FormLeft=$note_left FormTop=$note_top " ] ||
  fail "a place pulled onto the screen was saved: $(keys)"

# Moved by the user, the note's new place is written; hers stays.
launch_shown
note=$(our_window '付箋 1') || fail "the note did not appear the second time"
eventually settled || fail "she and the note did not come back apart the second time"
read -r l t _ _ <<<"$paper"
xdotool mousemove $((l + 30)) $((t + 8)) mousedown 1 mousemove $((l + 10)) $((t + 8)) \
  mousemove 120 400 mouseup 1
sleep 1 # the drag is handled before the exit's signal (both come through the event loop)
stop
[ "$(tr -d '\r' <"$ini" | sed -n '/^\[Sample_FormPos1\]/,/^\[/p' | grep '^FormLeft=')" != \
  "FormLeft=$note_left" ] || fail "the note's new place was not written"
grep -q "^FormLeft=$her_left" "$ini" || fail "her saved place was lost"
echo "ok"
