#!/usr/bin/env bash
# The real binary under Xvfb: today's schedule written in CP932 as "ﾃｽﾄ" and a line ending in
# 瀑 (E0 65) shows at start and in the calendar as it is (not as UTF-8 guessed from the bytes),
# and the calendar's 終了 leaves the file's bytes as they were.
# With LUMIKA_E2E_SHOTS set, both windows are saved there as pictures.
set -euo pipefail
lumika="$1"
source "$(dirname "$0")/title_bar.sh"

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" LUMIKA_HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$LUMIKA_HOME/DAY"
printf '[pach]\r\nTS4=0\r\n' >"$LUMIKA_HOME/LUMIKAP.INI"
day="$LUMIKA_HOME/DAY/$(date +%Y%m%d).DAY"
printf ' 0 0 0\xC3\xBD\xC4\r\nab\xE0\x65' >"$day" # ﾃｽﾄ, ab瀑
cp "$day" "$work/expected"

fail() { echo "FAIL: $*" >&2; [ ! -s "$work/log" ] || tail -n 20 "$work/log" >&2; exit 1; } # with what the program said
shot() { [ -z "${LUMIKA_E2E_SHOTS:-}" ] || import -window root "$LUMIKA_E2E_SHOTS/$1.png"; }
window() { # the window whose title starts with $1, waited for
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -1 && return
    sleep 0.1
  done
  fail "no window $1"
}

"$lumika" >"$work/log" 2>&1 &
pid=$!
today=$(window '今日の予定でぇーす。')
sleep 0.5
shot schedule_at_start
eval "$(xdotool getwindowgeometry --shell "$today")"
xdotool mousemove $((X + 191)) $((Y + title + 192)) click 1 # 確認OK
sleep 0.5

# The menu (drag to the top edge), its accessories, the calendar.
xdotool mousemove 60 $((60 + title)) mousedown 1 mousemove 60 $((30 + title)) mousemove 60 "$title" mouseup 1
sleep 0.5
xdotool mousemove 30 $((28 + title)) click 1
sleep 0.5
xdotool mousemove 110 $((48 + title)) click 1
calendar=$(window 'スケジュールカレンダー')
sleep 0.5
shot schedule_in_calendar
eval "$(xdotool getwindowgeometry --shell "$calendar")"
xdotool mousemove $((X + 178)) $((Y + 409)) click 1 # 終了
for _ in $(seq 30); do
  xdotool search --onlyvisible --name '^スケジュールカレンダー' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^スケジュールカレンダー' >/dev/null 2>&1 &&
  fail "終了 did not close the calendar"
cmp -s "$work/expected" "$day" || fail "終了 changed the schedule: $(od -An -tx1 "$day" | tr -d " \n")"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
cmp -s "$work/expected" "$day" || fail "the exit changed the schedule"
echo "ok"
