#!/usr/bin/env bash
# The real binary under Xvfb with a user's old files: today's schedule of 5 MiB, opened in the
# calendar and closed with 終了, stays as it was; a 13-character name (10 may be typed) is
# still the name after the settings dialog's ＯＫ; a note locked with a 300-byte clear password
# of an older version is hashed whole at exit, and the same password opens it after a restart.
# With LUMIKA_E2E_SHOTS set, the windows are saved there as pictures.
source "$(dirname "$0")/setup.sh"
lumika="$1"
mkdir -p "$LUMIKA_HOME/DAY"
ini="$LUMIKA_HOME/LUMIKAP.INI"
name=$'\xD9\xD0\xB6\xC1\xAC\xDD\xC0\xDE\xD6\xB0\xDD\xC8\xAA' # ﾙﾐｶﾁｬﾝﾀﾞﾖｰﾝﾈｪ in CP932
password=$(printf 'Lumika-%03d.' $(seq 30) | head -c 300)
{
  printf '[pach]\r\nTS4=0\r\n[NAME_NAME]\r\nNAME=%s\r\n[FORMS1]\r\nFOX_1=1\r\n' "$name"
  printf '[MOVEFORM_1]\r\nTIME_1=X\r\nPASS=%s\r\n' "$password"
  printf '[Sample_FormPos1]\r\nFormLeft=6000\r\nFormTop=6000\r\n'
} >"$ini"
printf '\x87\x90 locked note' >"$LUMIKA_HOME/PST1.INI"
day="$LUMIKA_HOME/DAY/$(date +%Y%m%d).DAY"
{
  printf ' 0 0 0\x87\x90\xED\x40 old schedule\r'
  head -c $((5 * 1024 * 1024)) /dev/zero | tr '\0' 'x'
} >"$day"
cp "$day" "$work/schedule"

shot() { [ -z "${LUMIKA_E2E_SHOTS:-}" ] || import -window root "$LUMIKA_E2E_SHOTS/$1.png"; }
on_fail() { shot "old_files_failed"; }
key() { tr -d '\r' <"$ini" | awk -v s="[$1]" -v k="$2=" '
  /^\[/ { in_s = ($0 == s) } in_s && index($0, k) == 1 { print substr($0, length(k) + 1); exit }'; }
# clicks X Y BUTTON PATTERN: clicks at (X, Y) and prints the window PATTERN that opens.
clicks() {
  xdotool mousemove "$1" "$2" click "$3"
  window "$4"
}
# The today's schedule window shows at start: its 確認OK closes it.
closeTodaysSchedule() {
  local today X Y
  today=$(window '^今日の予定でぇーす。') || fail "today's schedule did not show"
  eval "$(xdotool getwindowgeometry --shell "$today")"
  xdotool mousemove $((X + 191)) $((Y + title + 192)) click 1
  window_gone '^今日の予定でぇーす。' || fail "today's schedule did not close"
}
start() {
  launch
  main=$(window '^ﾙﾐｶﾁｬﾝﾀﾞﾖｰﾝﾈｪ$') || fail "the character window did not come with the whole name"
  closeTodaysSchedule
  wait_started
  read -r mx my _ _ < <(client "$main")
  my=$((my + title)) # the character box, below the title bar
}

start

# The calendar from the accessories panel, and 終了 at once.
click_control Image4 16 19 "$mx" $((my - title)) # the accessories panel
accessories_shown "$mx" $((my - title)) || fail "the accessories did not show"
control_point Image15 12 12 "$mx" $((my - title))
calendar=$(clicks "$px" "$py" 1 '^スケジュールカレンダー') ||
  fail "the calendar did not open"
shot old_schedule_in_calendar
eval "$(xdotool getwindowgeometry --shell "$calendar")"
xdotool mousemove $((X + 178)) $((Y + title + 409)) click 1 # 終了
window_gone '^スケジュールカレンダー' || fail "終了 did not close the calendar"
cmp -s "$work/schedule" "$day" || fail "終了 changed the schedule: $(stat -c %s "$day") bytes now"

# The settings dialog (a right click on her) and its ＯＫ at once.
dialog=$(clicks $((mx + 60)) $((my + 60)) 3 '^サービス設定') || fail "the settings dialog did not open"
shot long_name_in_dialog
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + 36)) $((Y + title + 388)) click 1 # ＯＫ
window_gone '^サービス設定' || fail "ＯＫ did not close the settings dialog"
[ "$(key NAME_NAME NAME)" = "$name" ] || fail "the name is now $(key NAME_NAME NAME | od -An -tx1)"
window '^ﾙﾐｶﾁｬﾝﾀﾞﾖｰﾝﾈｪ$' >/dev/null || fail "her caption lost part of the name"

stop
cmp -s "$work/schedule" "$day" || fail "the exit changed the schedule"
stored=$(key MOVEFORM_1 PASS)
case $stored in '$argon2id$'*) ;; *) fail "the clear password was not hashed: $stored" ;; esac

# After a restart the same 300 bytes open the note: its password is removed.
start
note=$(window '^付箋 1$') || fail "the note did not come back"
read -r nx ny _ _ < <(client "$note")
menu=$(clicks $((nx + 9)) $((ny + 9)) 3 '^確認しまーす。') || fail "the note's menu did not open"
xdotool windowfocus "$menu"
xdotool key alt+n # いいえ: the password
ask=$(window '^付箋パスワード解除') || fail "the password was not asked for"
xdotool windowfocus "$ask"
xdotool type --delay 3 "$password"
shot password_typed
xdotool key Return
unlocked() { [ -z "$(key MOVEFORM_1 PASS)" ]; }
eventually unlocked ||
  fail "the 300-byte password did not open the note (PASS is $(key MOVEFORM_1 PASS | head -c 40))"
! xdotool search --onlyvisible --name 'パスワードが正しくありません' >/dev/null 2>&1 ||
  fail "the password was refused"
stop
cmp -s "$work/schedule" "$day" || fail "the second run changed the schedule"
echo "ok"
