#!/usr/bin/env bash
# The real binary under Xvfb: a level-1 archive holding "表.TXT", "十.TXT" and
# "ソフト\能力.TXT" is dragged onto the character, unpacked through the unpack icon into a
# folder typed in the question box, and comes out as three files under those names with the
# contents the lha tool finds in the same archive.
source "$(dirname "$0")/setup.sh"
lumika="$1" drag_source="$2" fixture="$3" lha="$4"
mkdir -p "$work/in" "$work/out" "$work/lha"

"$fixture" "$work/in/SOFT.LZH"

launch_started
eval "$(xdotool getwindowgeometry --shell "$main")"
mainX=$X mainY=$((Y + title)) # the character box, below the title bar

# Carried over the character and let go there.
drag_onto "$drag_source" "$work/in/SOFT.LZH" -- 630,460 630,480 300,$((mainY + 60)) \
  200,$((mainY + 60)) 120,$((mainY + 60)) $((mainX + 60)),$((mainY + 60)) \
  $((mainX + 60)),$((mainY + 62))
eventually answered "$drop_mark" || fail "she did not answer the drop"

# The unpack icon is the fourth slot of the row at (96, 96).
xdotool mousemove $((mainX + 106)) $((mainY + 108)) click 1
box=$(window '解凍先') || { import -window root "$work/screen.png"; fail "the question did not come"; }
xdotool windowfocus --sync "$box"
xdotool key ctrl+a
xdotool type --delay 5 "$work/out"
mark=$(log_size)
xdotool key Return

# Unpacked once its report is in; a clean unpack reports nothing.
unpacked() { [ "$(find "$work/out" -type f | wc -l)" -ge 3 ] && answered "$mark"; }
eventually unpacked || fail "the unpack did not end: $(ls -R "$work/out")"
[ "$(cat "$work/out/表.TXT")" = $'hyo\r' ] || fail "表.TXT: $(ls -R "$work/out")"
[ "$(cat "$work/out/十.TXT")" = $'ju\r' ] || fail "十.TXT: $(ls -R "$work/out")"
[ "$(cat "$work/out/ソフト/能力.TXT")" = $'noryoku\r' ] || fail "ソフト/能力.TXT: $(ls -R "$work/out")"
[ "$(find "$work/out" -type f | wc -l)" -eq 3 ] || fail "more than three files: $(ls -R "$work/out")"
if xdotool search --onlyvisible --name '^注意$' >/dev/null 2>&1; then
  fail "a clean unpack showed a message"
fi

# The lha tool unpacks the same contents (under its own idea of the names).
(cd "$work/lha" && "$lha" -xq "$work/in/SOFT.LZH" >/dev/null)
ours=$(find "$work/out" -type f -exec md5sum {} + | cut -d' ' -f1 | sort)
theirs=$(find "$work/lha" -type f -exec md5sum {} + | cut -d' ' -f1 | sort)
[ "$ours" = "$theirs" ] || fail "contents differ from the lha tool's"

stop
echo "ok"
