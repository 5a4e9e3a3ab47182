#!/usr/bin/env bash
# The real binary under Xvfb with a window manager: two notes made from the composer are both
# seen whole; a note moved and then killed with -9 comes back where it was moved; a note
# peeled off in a fresh run reaches the composer; the editor keeps its size over three opens
# and saves. Set SHOTS=folder to keep the screenshots.
source "$(dirname "$0")/setup.sh"
lumika="$1"
mkdir "$LUMIKA_HOME"
ini="$LUMIKA_HOME/LUMIKAP.INI"

shot() {
  import -window root "$work/$1.png"
  if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS" && cp "$work/$1.png" "$SHOTS/"; fi
}
key() { tr -d '\r' <"$ini" | awk -v s="[$1]" -v k="$2=" '
  /^\[/ { in_s = ($0 == s) } in_s && index($0, k) == 1 { print substr($0, length(k) + 1); exit }'; }
# The outer frame of a window, as the window manager framed it: "left top width height".
frame() {
  local x y w h l r t b
  read -r x y w h < <(client "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
  echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}
# The window manager has framed the window and said how.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
notes() { windows '付箋 [1-5]"'; }

command -v openbox >/dev/null || fail "openbox is not installed"
window_manager

start() {
  launch_started
  read -r mx my _ _ < <(client "$main")
}
click() { xdotool mousemove $((mx + $1)) $((my + title + $2)) click "${3:-1}"; }
widened() { [ "$(xwininfo -id "$main" | awk '/Width:/ {print $NF}')" -gt 400 ]; }
openComposer() {
  click 103 14 # the panel button: the accessories panel
  accessories_shown "$mx" "$my" || fail "the accessories did not show"
  click 108 106 # the composer icon widens the window
  eventually widened || fail "the composer did not open"
}
notesShown() { [ "$(notes | wc -l)" -ge "$1" ]; }

start
openComposer
click 220 40
xdotool type --delay 15 'first note'
xdotool key Return
xdotool type --delay 15 'with two lines'
click 409 116 # 付箋作成
eventually notesShown 1 || fail "付箋作成 made no note"
click 220 40
xdotool type --delay 15 'the second note, a little longer'
click 409 116
eventually notesShown 2 || fail "付箋作成 made no second note"
for n in $(notes); do
  read -r x y w h < <(client "$n")
  settled "$x" "$y" "$w" "$h"
done
shot notes_made
mapfile -t made < <(notes)
[ "${#made[@]}" -eq 2 ] || fail "expected two notes, found ${#made[@]}: $(for w in "${made[@]}"; do xwininfo -id "$w" | grep -E 'xwininfo|Width|Height'; done)"
read -r fx fy fw fh < <(frame "$main")
boxes=("$fx $fy $fw $fh")
for n in "${made[@]}"; do
  read -r x y w h < <(frame "$n")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 768 ] ||
    fail "a note is not fully on the screen ($x $y $w $h)"
  for b in "${boxes[@]}"; do
    read -r bx by bw bh <<<"$b"
    if [ "$x" -lt $((bx + bw)) ] && [ "$bx" -lt $((x + w)) ] && [ "$y" -lt $((by + bh)) ] &&
      [ "$by" -lt $((y + h)) ]; then
      fail "a note lies under another window ($x $y $w $h over $b)"
    fi
  done
  boxes+=("$x $y $w $h")
done

# Three opens and saves of the editor keep its size exactly.
read -r x y w h < <(frame "${made[0]}")
for cycle in 1 2 3; do
  xdotool mousemove $((x + w / 2)) $((y + 8)) click --repeat 2 --delay 80 1
  editor=""
  for _ in $(seq 300); do
    editor=$(windows '付箋 Text EDIT' | head -1)
    [ -n "$editor" ] && framed "$editor" && break
    sleep 0.1
  done
  [ -n "$editor" ] || fail "the editor did not open"
  framed "$editor" || fail "the window manager did not frame the editor"
  # The editor takes its saved outer size once it learns its frame, which it may learn late.
  for _ in $(seq 300); do
    read -r _ _ ew eh < <(frame "$editor")
    [ "$ew" -eq 430 ] && [ "$eh" -eq 200 ] && break
    sleep 0.1
  done
  [ "$ew" -eq 430 ] && [ "$eh" -eq 200 ] || fail "cycle $cycle: the editor is ${ew}x$eh, not 430x200"
  read -r cx cy _ ch < <(client "$editor")
  xdotool mousemove $((cx + 177)) $((cy + ch - 16)) click 1 # 更新
  # 更新 writes the place, then closes the editor.
  for _ in $(seq 300); do
    [ -z "$(windows '付箋 Text EDIT')" ] && break
    sleep 0.1
  done
  [ -z "$(windows '付箋 Text EDIT')" ] || fail "cycle $cycle: 更新 did not close the editor"
  [ "$(key Sample_FormPos1 EDIT_H)" = 3000 ] || fail "cycle $cycle: EDIT_H is $(key Sample_FormPos1 EDIT_H)"
  [ "$(key Sample_FormPos1 EDIT_W)" = 6450 ] || fail "cycle $cycle: EDIT_W is $(key Sample_FormPos1 EDIT_W)"
done

# Move the second note, then kill the program outright once the move is kept.
read -r x0 y0 w h < <(frame "${made[1]}")
kept=$(md5sum <"$ini")
xdotool mousemove $((x0 + w / 2)) $((y0 + h / 2)) mousedown 1
for _ in $(seq 10); do xdotool mousemove_relative -- 8 30; sleep 0.05; done
xdotool mouseup 1
moveKept() { [ "$(md5sum <"$ini")" != "$kept" ] && [ "$(key Sample_FormPos2 FormTop)" != "" ]; }
eventually moveKept || fail "the move was not kept in the settings"
stillAt() { # the note stands where it stood at the last look
  local now
  now=$(frame "${made[1]}")
  [ "$now" = "${last:-}" ] || { last=$now; return 1; }
}
last=
eventually stillAt || fail "the note did not come to rest"
read -r x y _ _ <<<"$last"
[ "$x $y" != "$x0 $y0" ] || fail "the note did not move"
shot note_moved
crash

start
for _ in $(seq 150); do
  mapfile -t back < <(notes)
  [ "${#back[@]}" -ge 2 ] && break
  sleep 0.2
done
shot after_kill
[ "${#back[@]}" -eq 2 ] || fail "the notes did not come back after kill -9 (${#back[@]})"
read -r bx by _ _ < <(frame "${back[1]}")
[ "$bx $by" = "$x $y" ] || fail "the moved note came back at $bx $by, not $x $y"

# Peel it off in this fresh run: its text reaches the composer.
read -r x y w h < <(frame "${back[1]}")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
box=$(window '^確認しまーす。$') || fail "a right click did not ask whether to peel the note off"
xdotool windowactivate --sync "$box" key Return
window_gone '^確認しまーす。$' || fail "the question did not close"
oneLeft() { [ "$(notes | wc -l)" -eq 1 ]; }
eventually oneLeft || fail "the note was not peeled off"
openComposer
shot peeled_into_composer
grep -q 'the second note, a little longer' "$LUMIKA_HOME/UNSAVED.TXT" ||
  fail "the peeled-off text is not in the composer"

stop
[ ! -e "$LUMIKA_HOME/UNSAVED.TXT" ] || fail "an orderly exit left unsaved texts to offer"
echo "ok"
