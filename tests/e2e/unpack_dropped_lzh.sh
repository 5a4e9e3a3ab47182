#!/usr/bin/env bash
# The real binary under Xvfb: a level-1 archive holding "表.TXT", "十.TXT" and
# "ソフト\能力.TXT" is dragged onto the character, unpacked through the unpack icon into a
# folder typed in the question box, and comes out as three files under those names with the
# contents the lha tool finds in the same archive.
source "$(dirname "$0")/setup.sh"
lumika="$1" drag_source="$2" fixture="$3" lha="$4"
mkdir -p "$work/in" "$work/out" "$work/lha"

"$fixture" "$work/in/SOFT.LZH"
home_without_voice # no greeting to wait for

launch_started
unpack_dropped "$drag_source" "$work/in/SOFT.LZH" "$work/out"

# Each file comes into place whole, under its name.
unpacked() { [ "$(find "$work/out" -type f | wc -l)" -ge 3 ]; }
eventually unpacked || fail "the unpack did not end: $(ls -R "$work/out")"
[ "$(cat "$work/out/表.TXT")" = $'hyo\r' ] || fail "表.TXT: $(ls -R "$work/out")"
[ "$(cat "$work/out/十.TXT")" = $'ju\r' ] || fail "十.TXT: $(ls -R "$work/out")"
[ "$(cat "$work/out/ソフト/能力.TXT")" = $'noryoku\r' ] || fail "ソフト/能力.TXT: $(ls -R "$work/out")"
[ "$(find "$work/out" -type f | wc -l)" -eq 3 ] || fail "more than three files: $(ls -R "$work/out")"
# A clean unpack reports nothing: no message in the two seconds after.
message() { xdotool search --onlyvisible --name '^注意$' >/dev/null 2>&1; }
if within 20 message; then fail "a clean unpack showed a message"; fi

# The lha tool unpacks the same contents (under its own idea of the names).
(cd "$work/lha" && "$lha" -xq "$work/in/SOFT.LZH" >/dev/null)
ours=$(find "$work/out" -type f -exec md5sum {} + | cut -d' ' -f1 | sort)
theirs=$(find "$work/lha" -type f -exec md5sum {} + | cut -d' ' -f1 | sort)
[ "$ours" = "$theirs" ] || fail "contents differ from the lha tool's"

stop
echo "ok"
