#!/usr/bin/env bash
# While nobody can see her (covered by another window, unmapped as a minimise or a hide does,
# the screen saver on, the session locked as the login manager tells) her main thread sleeps
# through the blink, the mood and the sleep, and when she is seen again her picture is a whole
# frame of the strip. Run under Xvfb: unseen.sh LUMIKA
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/faked_session.sh"
lumika="$1"
mkdir "$LUMIKA_HOME"
# At the top left, without the voice.
printf '[pach]\r\nTS8=0\r\nTS4=0\r\n[Sample_FormPos]\r\nFormLeft=0\r\nFormTop=0\r\n' \
  >"$LUMIKA_HOME/LUMIKAP.INI"
login_manager refuse # its session's lock, as a screen locker sets it
DBUS_SYSTEM_BUS_ADDRESS="$bus" launch_started
read -r bx by _ _ < <(client "$main")
by=$((by + title)) # her picture lies under the title bar she draws

# The main thread's wake-ups so far: each sleep it woke from is a voluntary context switch.
wakeups() { sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "/proc/$pid/task/$pid/status"; }
# quiet_while_unseen WHAT: over 15 s she wakes at most for the monitor's 10 s, the clock's
# minute and a little of the X server's word; her blinks alone wake her about 6 times in 15 s.
quiet_while_unseen() {
  local before after
  before=$(wakeups)
  # A span of time, not a wait for an event: what is measured is that nothing comes.
  sleep 15
  after=$(wakeups)
  echo "$1: $((after - before)) wake-ups in 15 s"
  [ $((after - before)) -le 6 ] || fail "$1: $((after - before)) wake-ups in 15 s while unseen"
}
# seen_whole: once she is seen again the box shows a whole frame: a rest frame of her idle
# animation (0, 10) or a blink begun since (18, 19).
seen_whole() {
  local shot="$work/seen.png" frame
  settled "$bx" "$by" 121 129
  import -window root -crop "121x129+$bx+$by" +repage "$shot"
  frame=$(python3 "$e2e_dir/frame_of.py" "$LUMIKA_HOME/FRAMES.BMP" "$shot" | awk '{print $2}')
  case $frame in 0 | 10 | 18 | 19) ;; *) fail "$1: seen again she shows frame $frame" ;; esac
  cp "$shot" "${LUMIKA_E2E_LOGS:-$work}/seen_after_$2.png" 2>/dev/null || true
}
mark=0
unseen_then_seen() { # WHAT NAME HIDE-COMMAND SHOW-COMMAND
  mark=$(log_size)
  eval "$3"
  within 300 said_since '^lumika\.sight: unseen$' || fail "$1: she did not notice"
  quiet_while_unseen "$1"
  mark=$(log_size)
  eval "$4"
  within 300 said_since '^lumika\.sight: seen$' || fail "$1: she did not notice being seen"
  seen_whole "$1" "$2"
}
said_since() { tail -c +$((mark + 1)) "$log" | grep -aqE -- "$1"; }

unseen_then_seen "covered by another window" covered \
  'xmessage -geometry 300x300+0+0 cover & cover=$!' 'kill $cover; wait $cover 2>/dev/null || true'
unseen_then_seen "unmapped" unmapped 'xdotool windowunmap "$main"' 'xdotool windowmap "$main"'
unseen_then_seen "the screen saver on" saver 'xset s activate' 'xset s reset'
lock() {
  dbus-send --bus="$bus" --print-reply --dest=org.freedesktop.login1 \
    /org/freedesktop/login1/session/_31 org.freedesktop.login1.Session.SetLockedHint "boolean:$1" \
    >/dev/null
}
unseen_then_seen "the session locked" locked 'lock true' 'lock false'
stop
echo "ok"
