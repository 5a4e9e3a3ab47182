#!/usr/bin/env bash
# The real binary under Xvfb: an archive with 30 entries that cannot be written (climbing out,
# damaged, links, an unknown method, a MacLHA entry cut short, one named "."), a 196-byte
# CP932 name, "a:b.txt" and files stored with Unix modes is dropped on the character and
# unpacked. What can be written is, under a name that fits and with its stored mode under the
# umask; nothing else lands anywhere; the result box lists all 32 notes in a text that scrolls
# to the last of them, and closes with OK. With LUMIKA_E2E_SHOTS set, the box is saved there
# as a picture, at its top and scrolled to its end.
source "$(dirname "$0")/setup.sh"
lumika="$1" drag_source="$2" fixture="$3"
mkdir -p "$work/in" "$work/out"
"$fixture" "$work/in/REPORT.LZH" report
home_without_voice
umask 022
shot() { [ -z "${LUMIKA_E2E_SHOTS:-}" ] || import -window root "$LUMIKA_E2E_SHOTS/$1.png"; }
on_fail() { shot unpack_tells_every_entry-fail; ls -la "$work/out"; }

launch_started
unpack_dropped "$drag_source" "$work/in/REPORT.LZH" "$work/out"
box=$(window '^注意$') || fail "no result box"
shot unpack_result_top

# What comes out: six files, the long name cut with its extension kept.
long=$(cd "$work/out" && ls | grep '…\.txt$') || fail "no shortened name: $(ls "$work/out")"
[ "$(printf %s "$long" | wc -c)" -le 255 ] || fail "the shortened name is still too long"
[[ $long == 字漢字漢* ]] || fail "the shortened name lost its start: $long"
[ "$(cat "$work/out/$long")" = $'long name\r' ] || fail "the long-named file's content"
[ "$(cat "$work/out/b.txt")" = $'drive\r' ] || fail "a:b.txt did not come out as b.txt"
[ "$(cat "$work/out/README.TXT")" = $'read me\r' ] || fail "README.TXT"
for f in PRIVATE.TXT:600 READONLY.TXT:444 RUN.SH:711; do
  [ "$(stat -c %a "$work/out/${f%:*}")" = "${f#*:}" ] ||
    fail "${f%:*} has mode $(stat -c %a "$work/out/${f%:*}"), stored ${f#*:}"
done
[ "$(find "$work" -name 'UP*' -o -name 'BAD*' -o -name 'LINK*' -o -name 'ODD*' -o -name 'MAC*' |
  wc -l)" -eq 0 ] || fail "a refused entry was written: $(find "$work" -name 'UP*' -o -name 'BAD*')"
[ "$(find "$work/out" -mindepth 1 | wc -l)" -eq 6 ] || fail "more than six: $(ls -a "$work/out")"

# The last line of the list is reachable: the text scrolls to it under the wheel.
eval "$(xdotool getwindowgeometry --shell "$box")"
text_area() { import -window root -crop $((WIDTH - 80))x$((HEIGHT - 60))+$((X + 50))+$((Y + 10)) \
  -depth 8 rgb:- | md5sum; }
top=$(text_area)
scrolled() { [ "$(text_area)" != "$top" ]; }
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 30 --delay 20 5
eventually scrolled || fail "the list does not scroll"
shot unpack_result_end
xdotool windowfocus --sync "$box" key Return # OK is the default button
window_gone '^注意$' || fail "OK did not close the result box"
kill -0 "$pid" || fail "the program ended"
stop
echo "ok"
