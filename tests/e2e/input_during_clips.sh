#!/usr/bin/env bash
# input_during_clips.sh PROGRAM WM: under the window manager WM (openbox or xfwm4), with the
# voice on and the sound played at its real pace, every click and key that comes while a clip
# blocks her is handled after it, in order, exactly once. Four clicks on the panel button during
# the greeting (two in each of its clips, made long here) open the fourth panel, the kept files,
# which makes her wider. The calculator given "1234567890=" and "12+3=" at 50, 100 and 300 ms a
# key, each digit and operator answered by a clip, shows 1234567890 and 15 each time: read
# through its copy switch, clicked at once after the keys.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/window_managers.sh"
source "$(dirname "$0")/greeting.sh"
lumika="$1"
wm="$2"
audio_on_disk paced
mkdir -p "$LUMIKA_HOME"

quiet_clip "$LUMIKA_HOME/UFUT.WAV" 2
quiet_clip "$LUMIKA_HOME/OHISASI.WAV" 3

start_window_manager "$wm"
launch_shown
# Her panel button, in the part of it that shows.
panel_click() { click_control Image4 16 17; }
panel_click
sleep 0.2
panel_click # both during the first clip (2 s)
sleep 2.8
panel_click
sleep 0.2
panel_click # both during the second one (3 s), after the one-second wait between them
wait_greeting_over "$work/audio.raw"
read -r _ _ width _ < <(client "$main")
import -window root "$work/panel.png"
[ "$width" = 223 ] || fail "four clicks during the greeting did not open the kept files (width $width)"
panel_click # the management panel
sleep 0.5
panel_click # back to her face alone
compact() { [ "$(client "$main" | cut -d' ' -f3)" = 121 ]; }
eventually compact || fail "two more clicks did not close the panels"
wait_greeting_over "$work/audio.raw"

# The calculator, from the accessories panel that a drag from her face to the top opens.
xdotool mousemove 20 $((80 + title)) mousedown 1 mousemove 20 $((40 + title)) mousemove 20 "$title" mouseup 1
sleep 0.5
menu_item 1 # 1_ｱｸｾｻﾘｰ
sleep 1
click_control Image11 16 16
calc=$(our_window 'Lumika  電卓' 100) || fail "the calculator did not open"
wait_greeting_over "$work/audio.raw" # her answer to the click
read -r cx cy _ _ < <(client "$calc")
# A click on the display gives the calculator the keyboard, as the user's own click would.
xdotool mousemove $((cx + 45)) $((cy + title + 8)) click 1
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$calc" ]; }
eventually focused || fail "a click on the calculator did not give it the keyboard"

# shown KEYS DELAY: the display after KEYS typed DELAY ms apart, after a clear: a click on the
# copy switch (820, 240 twips), which waits behind the keys, puts it on the clipboard.
shown() {
  : | xclip -selection clipboard
  xdotool type --delay "$2" "C$1"
  xdotool mousemove $((cx + 62)) $((cy + title + 24)) click 1
  local text _
  for _ in $(seq 600); do
    text=$(xclip -o -selection clipboard 2>/dev/null) || true
    [ -z "$text" ] || break
    sleep 0.1
  done
  echo "$text"
}
for delay in 50 100 300; do
  got=$(shown 1234567890= "$delay")
  [ "$got" = 1234567890 ] || fail "1234567890= typed $delay ms a key shows '$got'"
  got=$(shown 12+3= "$delay")
  [ "$got" = 15 ] || fail "12+3= typed $delay ms a key shows '$got'"
done
import -window root "$work/calculator.png"
[ -z "${LUMIKA_E2E_LOGS:-}" ] ||
  cp "$work/panel.png" "$work/calculator.png" "$LUMIKA_E2E_LOGS/" 2>/dev/null || true
stop
echo "ok"
