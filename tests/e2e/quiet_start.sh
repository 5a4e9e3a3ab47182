#!/usr/bin/env bash
# A start says nothing on its terminal, also where there is no sound device: SDL chooses its
# audio driver as in a user's session (no SDL_AUDIODRIVER), is not let try ALSA without a sound
# card (it would print its errors although the clips only play silently), and the greeting's
# clips open the device. The log is read once the device is open.
source "$(dirname "$0")/setup.sh"
lumika="$1"
unset SDL_AUDIODRIVER QT_LOGGING_RULES # as in a session: the program's own trace is off too

on_fail() {
  echo "threads: $(cat /proc/"$pid"/task/*/comm 2>/dev/null | sort | uniq -c | tr -s ' \n' ' ')"
  grep -o 'lib[A-Za-z0-9_]*\(SDL\|asound\|pulse\)[^/]*$' /proc/"$pid"/maps 2>/dev/null | sort -u
}
launch_shown
# The device is open once its audio thread runs: SDL's own, or a sound server client's.
device_open() { cat /proc/"$pid"/task/*/comm 2>/dev/null | grep -qE '^(SDLAudio|data-loop|pw-)'; }
for _ in $(seq 300); do device_open && break; sleep 0.1; done
device_open || fail "the greeting opened no sound device"
stop
if [ -s "$log" ]; then
  cat "$log" >&2
  fail "the start printed the lines above"
fi
echo "ok"
