#!/usr/bin/env bash
# The real binary with its clock faked: the timed-exit box left open over the minute it offers
# asks nothing of the login manager and saves nothing; the offered minute confirmed asks at
# once, and the refusal is shown in a message box while Lumika keeps running. The login
# manager is a stand-in on a private bus, never the real one.
source "$(dirname "$0")/setup.sh"
source "$e2e_dir/faked_session.sh"
lumika="$1"
home_without_voice # voice off: nothing waits for clips
audio_on_disk
login_manager refuse

# Lumika at 12:29:45 on a faked clock, talking to the stand-in as its system bus.
faked_clock 1 12:29:45
DBUS_SYSTEM_BUS_ADDRESS="$bus" faked launch
window '^Lumika_S$' >/dev/null || fail "the character window did not appear"
wait_started
ini="$LUMIKA_HOME/LUMIKAP.INI"
saved=$(stat -c %Y.%s "$ini")

# Five clicks on the panel button open the management panel; a right click on its exit icon
# opens the timed-exit box, which offers the current minute (12:29).
for _ in 1 2 3 4 5; do click_control Image4 13 13; sleep 0.2; done
click_control Image13 16 16 0 0 3
window 'Windows の終了時間' >/dev/null || fail "the timed-exit box did not open"
# Over the next minute, with the box open: her clock turns to it (she says so), and the exit's
# check, which runs on the minute, has had a few seconds more.
opened=$(log_size)
turned() { tail -c +$((opened + 1)) "$log" | grep -aqE '^lumika\.clock: 12:3[01]$'; }
within 900 turned || fail "her clock did not reach the next minute"
sleep 3
[ ! -s "$calls" ] || fail "the session end was asked while the box was open: $(cat "$calls")"
[ "$(stat -c %Y.%s "$ini")" = "$saved" ] || fail "the settings were saved while the box was open"
xdotool key Escape
window_gone 'Windows の終了時間' || fail "the box did not close"
sleep 2
[ ! -s "$calls" ] || fail "a cancelled box asked for the session end"

# Confirming the offered minute asks at once; the refusal is told and Lumika goes on.
click_control Image13 16 16 0 0 3
window 'Windows の終了時間' >/dev/null || fail "the timed-exit box did not open again"
xdotool key Return
window '^注意$' >/dev/null || fail "the refusal was not shown"
grep -qx PowerOff "$calls" || fail "the login manager was not asked"
[ "$(grep -c . "$calls")" -eq 1 ] || fail "asked more than once: $(cat "$calls")"
# The minute offered: 12:30, or 12:31 should the start have taken more than a quarter minute.
grep -qE '^TIMER_END=12:3[01]:00' "$ini" ||
  fail "the settings were not saved before asking: $(grep -a '^TIMER_END=' "$ini")"
[ -n "${LUMIKA_SHOT:-}" ] && import -window root "$LUMIKA_SHOT"
xdotool key Return
window_gone '^注意$' || fail "the message did not close"
kill -0 "$pid" 2>/dev/null || fail "Lumika ended although the system refused"
xdotool search --name '^Lumika_S$' >/dev/null || fail "the character window went away"
stop
echo "ok"
