#!/usr/bin/env bash
# The real binary under Xvfb: today's schedule written in CP932 as "ﾃｽﾄ" and a line ending in
# 瀑 (E0 65) shows at start and in the calendar as it is (not as UTF-8 guessed from the bytes),
# and the calendar's 終了 leaves the file's bytes as they were.
# With LUMIKA_E2E_SHOTS set, both windows are saved there as pictures.
source "$(dirname "$0")/setup.sh"
lumika="$1"
home_without_voice
mkdir "$LUMIKA_HOME/DAY"
day="$LUMIKA_HOME/DAY/$(date +%Y%m%d).DAY"
printf ' 0 0 0\xC3\xBD\xC4\r\nab\xE0\x65' >"$day" # ﾃｽﾄ, ab瀑
cp "$day" "$work/expected"

shot() { [ -z "${LUMIKA_E2E_SHOTS:-}" ] || import -window root "$LUMIKA_E2E_SHOTS/$1.png"; }

launch
today=$(window '^今日の予定でぇーす。') || fail "today's schedule did not show"
eval "$(xdotool getwindowgeometry --shell "$today")"
[ -z "${LUMIKA_E2E_SHOTS:-}" ] || settled "$X" "$Y" "$WIDTH" "$HEIGHT"
shot schedule_at_start
xdotool mousemove $((X + 191)) $((Y + title + 192)) click 1 # 確認OK
window_gone '^今日の予定でぇーす。' || fail "確認OK did not close today's schedule"
wait_started

# The menu (drag to the top edge), its accessories, the calendar.
open_menu || fail "the menu did not open"
menu_item 1
accessories_shown || fail "the accessories did not show"
click_control Image15 14 16
calendar=$(window '^スケジュールカレンダー') || fail "the calendar did not open"
eval "$(xdotool getwindowgeometry --shell "$calendar")"
[ -z "${LUMIKA_E2E_SHOTS:-}" ] || settled "$X" "$Y" "$WIDTH" "$HEIGHT"
shot schedule_in_calendar
xdotool mousemove $((X + 178)) $((Y + title + 409)) click 1 # 終了
window_gone '^スケジュールカレンダー' || fail "終了 did not close the calendar"
cmp -s "$work/expected" "$day" || fail "終了 changed the schedule: $(od -An -tx1 "$day" | tr -d " \n")"

stop
cmp -s "$work/expected" "$day" || fail "the exit changed the schedule"
echo "ok"
