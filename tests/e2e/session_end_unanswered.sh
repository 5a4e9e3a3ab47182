#!/usr/bin/env bash
# The real binary on a faked clock, its timed exit set for 12:30 and a break reminder at 12:31,
# with a stand-in login manager that never answers: while PowerOff waits for its answer the
# program goes on, and the break pop-up opens on time at 12:31. When the request times out the
# program says so and keeps running.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/faked_session.sh"
lumika="$1"
audio_on_disk

login_manager silent
home_with_locked_exit 'TC1(11)=1' 'TC1(21)=12:31' # break reminder 1 on, at 12:31
faked_clock 12:29:40
launch_on_faked_clock

# PowerOff is asked at 12:30, and no answer comes.
for _ in $(seq 900); do [ -s "$calls" ] && break; sleep 0.1; done
grep -qx PowerOff "$calls" || fail "the login manager was not asked (faked $(faked_now))"
# The break of 12:31 opens inside its half minute: its caption shows when it opened.
popup=$(window '^★★★ 12:31:' 1200) || fail "the break did not open (faked $(faked_now))"
caption=$(xdotool getwindowname "$popup")
[[ "$caption" =~ ^★★★\ 12:31:[0-2][0-9]\ ★★★$ ]] || fail "the break opened late: $caption"
[ "$(grep -c . "$calls")" -eq 1 ] || fail "asked more than once: $(cat "$calls")"
[ -n "${LUMIKA_SHOT:-}" ] && import -window root "$LUMIKA_SHOT"
# Two minutes after the request it is given up and told.
window '^注意$' 1500 >/dev/null || fail "the unanswered request was not told (faked $(faked_now))"
kill -0 "$pid" 2>/dev/null || fail "Lumika ended although the system never agreed"
stop
echo "ok"
