#!/usr/bin/env bash
# The real binary under Xvfb: a note typed in the composer with characters CP932 lacks (an
# emoji and 𠮷) is written whole behind the UTF-8 mark, and comes back whole after a restart.
# With LUMIKA_E2E_SHOTS set, the note after the restart is saved there as a picture.
source "$(dirname "$0")/setup.sh"
source "$e2e_dir/composer.sh"
lumika="$1"
home_without_voice # nothing to wait for

width() { xwininfo -id "$1" | awk '/Width:/ {print $NF}'; }

launch_started
open_composer "$main" || fail "the composer did not open (the window is $(width "$main") wide)"
xdotool mousemove 250 $((40 + title)) click 1
# Characters the keyboard map lacks get keys of their own first, so that each stays typed
# however late the program reads the map.
text='漢字メモ😀𠮷end'
python3 "$e2e_dir/bind_keys.py" "$text"
xdotool type --delay 100 "$text"
xdotool mousemove 410 $((116 + title)) click 1 # 付箋作成
printf '\xEF\xBB\xBF漢字メモ😀𠮷end' >"$work/expected"
eventually cmp -s "$work/expected" "$LUMIKA_HOME/PST1.INI" ||
  fail "the note was not written whole: $(od -An -tx1 "$LUMIKA_HOME/PST1.INI" | tr -d " \n")"
stop

launch_shown
windows_shown 2 || fail "the note did not open again ($(shown_windows) windows)"
if [ -n "${LUMIKA_E2E_SHOTS:-}" ]; then
  wait_started
  import -window root "$LUMIKA_E2E_SHOTS/note_text_comes_back_whole.png"
fi
stop
cmp -s "$work/expected" "$LUMIKA_HOME/PST1.INI" || fail "the note changed over a restart"
echo "ok"
