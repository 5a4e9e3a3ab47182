#!/usr/bin/env bash
# The real binary under Xvfb with a fresh home: the window appears, a second start ends at
# once without showing anything, a drag to the top edge opens the menu, and the session's
# SIGTERM saves the position on the way out.
source "$(dirname "$0")/setup.sh"
lumika="$1"
audio_on_disk

launch_shown
timeout 10 "$lumika" >>"$log" 2>&1 || fail "a second start did not end at once"
[ "$(xdotool search --name '^Lumika_S$' | wc -l)" -eq 1 ] || fail "a second window appeared"

wait_started

# Dragging from the picture to the top edge opens the menu with its green highlight.
open_menu || fail "the menu did not open (pixel $(pixel 70 $((10 + title))))"
stop

ini="$LUMIKA_HOME/LUMIKAP.INI"
grep -q '^FormLeft=' "$ini" || fail "FormLeft was not written"
grep -q '^FormTop=' "$ini" || fail "FormTop was not written"
if [ -f "$LUMIKA_HOME/UFUT.WAV" ]; then
  [ -s "$work/audio.raw" ] || fail "the greeting played no sound"
fi
echo "ok"
