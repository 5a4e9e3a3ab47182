#!/usr/bin/env bash
# The real binary under Xvfb with real XDND drops from a drag source: keep of a folder and of
# a pipe are refused, a file dropped from FILE_X is left where it is, a file with a CP932 name
# is kept and burned, and a burn during which the user turns to the kept-files panel deletes
# the dropped files and no kept one. The program keeps running throughout.
source "$(dirname "$0")/setup.sh"
lumika="$1"
drag_source="$2"
mkdir -p "$LUMIKA_HOME/FILE_X" "$work/src/folder"
echo inner > "$work/src/folder/inner.txt"
mkfifo "$work/src/pipe"
echo kept > "$LUMIKA_HOME/FILE_X/kept.txt"
echo second > "$LUMIKA_HOME/FILE_X/k2.txt"
cp932=$'\x95\x5c\x8e\xa6.txt' # 表示.txt in CP932: not UTF-8, and its 表 ends in "\"
echo sjis > "$work/src/$cp932"
for n in 1 2 3; do echo "d$n" > "$work/src/d$n.txt"; done

on_fail() {
  import -window root "$work/fail.png" 2>/dev/null && cp "$work/fail.png" /tmp/dropped_files_fail.png
  ls -bR "$work/src" "$LUMIKA_HOME/FILE_X"
}
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended ($1)"; }

# Drags the given files from the drag source onto the character and lets them go there.
drop() {
  drag_onto "$drag_source" "$@" -- 500,350 300,200 120,100 70,70 60,60
  eventually answered "$drop_mark" || fail "she did not answer the drop of $*"
}

# Answers OK in the confirmation box.
confirm() {
  local id
  id=$(window '^確認しまーす。') || fail "no confirmation box"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + 51)) $((Y + 48)) click 1
  window_gone '^確認しまーす。' || fail "OK did not close the confirmation box"
  [ -z "${LUMIKA_E2E_SHOTS:-}" ] || import -window root "$LUMIKA_E2E_SHOTS/confirmed-$((++shots)).png"
}

# Waits for a caution box and closes it; fails when none came.
caution() {
  local id
  id=$(window '^注意') || fail "no caution box for $1"
  [ -z "${LUMIKA_E2E_SHOTS:-}" ] || import -window root "$LUMIKA_E2E_SHOTS/caution-$((++shots)).png"
  xdotool mousemove --window "$id" 10 10 key Escape
  window_gone '^注意' || fail "the caution box for $1 stayed"
}

burn_icon() { click_control Image1 16 16; }
keep_icon() { click_control Image2 16 16; }
# The user turning the panel, a click every 0.3 s.
panel_button() { click_control Image4 16 17; sleep 0.3; }

shots=0
launch_started

# A folder is refused, with everything in it left where it was.
drop "$work/src/folder"
keep_icon; confirm; caution "the folder"
alive "keep of a folder"
[ -f "$work/src/folder/inner.txt" ] || fail "the folder's file is gone"
[ ! -e "$LUMIKA_HOME/FILE_X/folder" ] || fail "the folder was kept"

# A pipe nobody writes to is refused at once, not opened.
drop "$work/src/pipe"
keep_icon; confirm; caution "the pipe"
alive "keep of a pipe"
[ -p "$work/src/pipe" ] || fail "the pipe is gone"

# A file dropped from FILE_X is already kept: left alone, not copied onto itself and deleted.
drop "$LUMIKA_HOME/FILE_X/kept.txt"
keep_icon; confirm; caution "the file already kept"
alive "re-keep"
[ "$(cat "$LUMIKA_HOME/FILE_X/kept.txt")" = kept ] || fail "the kept file was lost"

# A CP932-named file is kept under its own bytes, then burned from FILE_X.
drop "$work/src/$cp932"
keep_icon; confirm
eventually test -e "$LUMIKA_HOME/FILE_X/$cp932" || fail "the CP932-named file was not kept"
[ "$(cat "$LUMIKA_HOME/FILE_X/$cp932")" = sjis ] || fail "the CP932-named file changed"
[ ! -e "$work/src/$cp932" ] || fail "the CP932-named file was kept and left behind"
drop "$LUMIKA_HOME/FILE_X/$cp932"
burn_icon; confirm
eventually test ! -e "$LUMIKA_HOME/FILE_X/$cp932" || fail "the CP932-named file was not burned"
alive "CP932 name"

# Burn three files, and turn to the kept-files panel while they burn one a second.
drop "$work/src/d1.txt" "$work/src/d2.txt" "$work/src/d3.txt"
burn_icon; confirm
for _ in 1 2 3 4; do panel_button; done
for n in 1 2 3; do
  eventually test ! -e "$work/src/d$n.txt" || fail "d$n.txt was not burned"
done
sleep 1
alive "burn while the panel turns"
[ "$(cat "$LUMIKA_HOME/FILE_X/kept.txt")" = kept ] || fail "a kept file was burned"
[ "$(cat "$LUMIKA_HOME/FILE_X/k2.txt")" = second ] || fail "a kept file was burned"
[ -z "${LUMIKA_E2E_SHOTS:-}" ] || import -window root "$LUMIKA_E2E_SHOTS/kept_panel.png"

stop
echo "ok"
