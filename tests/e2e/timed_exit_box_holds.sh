#!/usr/bin/env bash
# The real binary on a faked clock with its timed exit locked for 12:30: the box asking for the
# password that cancels it, opened before 12:30 and still open after, holds the exit off; a
# login manager that would agree is asked nothing. Answered with the password, the exit is
# cancelled and nothing is ever asked; answered wrongly, the minute that came ends the session
# at once (a refusing stand-in says no, which is told, and Lumika goes on). Left alone, the exit
# asks at its minute, and once the stand-in agrees Lumika closes.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/faked_session.sh"
lumika="$1"
audio_on_disk

# open_cancel_box: at 12:29:40 a click on the star opens the box, before the set minute.
open_cancel_box() {
  until_faked 12:29:40 || fail "the faked clock did not reach 12:29:40"
  management_panel
  click_control Label9 16 9
  box=$(window '^Windows の終了パスワード$') || fail "the cancel-password box did not open"
  local opened
  opened=$(faked_now)
  [[ "$opened" < "12:30:00" ]] || fail "the machine is too slow: the box opened at $opened"
}
# held: the box stayed open over 12:30 and nothing was asked or shown meanwhile.
held() {
  until_faked 12:30:10 || fail "the faked clock did not reach 12:30:10"
  [ ! -s "$calls" ] || fail "the session end was asked under the open box: $(cat "$calls")"
  xdotool search --onlyvisible --name '^Windows の終了パスワード$' >/dev/null ||
    fail "the cancel-password box went away by itself"
  ! xdotool search --onlyvisible --name '^注意$' >/dev/null 2>&1 || fail "a message opened over the box"
  kill -0 "$pid" 2>/dev/null || fail "Lumika ended under the open box"
}
answer() {
  xdotool windowfocus --sync "$box"
  xdotool type --delay 50 "$1"
  xdotool key Return
  window_gone '^Windows の終了パスワード$' || fail "the box did not close"
}

# The right password, with a login manager that would agree to end the session.
login_manager accept
home_with_locked_exit
faked_clock 12:29:20
launch_on_faked_clock
open_cancel_box
held
answer himitsu
until_faked 12:30:20 || fail "the faked clock did not reach 12:30:20"
[ ! -s "$calls" ] || fail "the cancelled exit asked for the session end: $(cat "$calls")"
kill -0 "$pid" 2>/dev/null || fail "Lumika ended although the exit was cancelled"
stop
ini="$LUMIKA_HOME/LUMIKAP.INI"
grep -aqE $'^TIMER_END=\r?$' "$ini" || fail "the cancelled exit was saved: $(grep -a TIMER_ "$ini")"

# A wrong password, with a login manager that refuses: the minute that came acts once the box
# is answered.
login_manager refuse
home_with_locked_exit
faked_clock 12:29:20
launch_on_faked_clock
open_cancel_box
held
answer wrong
window '^注意$' >/dev/null || fail "the refusal was not shown"
[ "$(grep -c . "$calls")" -eq 1 ] && grep -qx PowerOff "$calls" ||
  fail "the login manager was not asked once: $(cat "$calls")"
[ -n "${LUMIKA_SHOT:-}" ] && import -window root "$LUMIKA_SHOT"
xdotool key Return
window_gone '^注意$' || fail "the message did not close"
kill -0 "$pid" 2>/dev/null || fail "Lumika ended although the system refused"
stop

# No box: at 12:30 the agreeing stand-in is asked, and Lumika ends by itself.
login_manager accept
home_with_locked_exit
faked_clock 12:29:50
launch_on_faked_clock
for _ in $(seq 900); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Lumika still runs at $(faked_now) although the system agreed"
wait "$pid" || fail "Lumika ended with status $?"
pid=
grep -qx PowerOff "$calls" || fail "the login manager was not asked: $(cat "$calls")"
flock -n "$XDG_RUNTIME_DIR/lumika.lock" true 2>/dev/null || [ ! -e "$XDG_RUNTIME_DIR/lumika.lock" ] ||
  fail "the lock is still held"
echo "ok"
