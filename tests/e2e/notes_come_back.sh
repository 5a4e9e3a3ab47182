#!/usr/bin/env bash
# The real binary under Xvfb: a note that was open at the last exit opens again at start, and
# a close by the session keeps its text and its flag for the next start.
source "$(dirname "$0")/setup.sh"
lumika="$1"
mkdir "$LUMIKA_HOME"
printf '[FORMS1]\r\nFOX_1=1\r\n' > "$LUMIKA_HOME/LUMIKAP.INI"
printf '\x8a\x6f\x82\xa6\x8f\x91\x82\xab' > "$LUMIKA_HOME/PST1.INI" # 覚え書き in CP932
cp "$LUMIKA_HOME/PST1.INI" "$work/expected"

launch
windows_shown 2 || fail "the note did not open with the main window ($(shown_windows) windows)"

wait_started
stop

grep -q '^FOX_1=1' "$LUMIKA_HOME/LUMIKAP.INI" || fail "the note's open flag was lost"
cmp -s "$work/expected" "$LUMIKA_HOME/PST1.INI" || fail "the note's text changed"
echo "ok"
