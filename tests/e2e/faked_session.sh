# shellcheck shell=bash
# Sourced after setup.sh by the scripts that end the session on a faked clock (setup.sh's
# faked_clock): a stand-in login manager on a private bus, never the real one.

# login_manager MODE: a stand-in login manager on a bus of its own that answers every request
# as MODE says (fake_logind.py: refuse, accept, silent); bus is the bus's address, calls the
# file where each request is noted, one a line.
login_manager() {
  buses=$((${buses:-0} + 1))
  local socket="$work/bus$buses"
  bus="unix:path=$socket"
  calls="$work/logind$buses.calls"
  dbus-daemon --session --address="$bus" --nofork --nopidfile 2>/dev/null &
  for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
  /usr/bin/python3 "$e2e_dir/fake_logind.py" "$calls" "$bus" "$1" &
  for _ in $(seq 100); do
    dbus-send --bus="$bus" --print-reply --dest=org.freedesktop.login1 /org/freedesktop/login1 \
      org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
    sleep 0.1
  done
  [ -e "$calls" ] || fail "the stand-in login manager did not start"
  : >"$calls"
}

# launch_on_faked_clock: starts the program on the faked clock, talking to the stand-in as its
# system bus, and waits for its character window.
launch_on_faked_clock() {
  DBUS_SYSTEM_BUS_ADDRESS="$bus" faked launch
  window '^Lumika_S$' >/dev/null || fail "the character window did not appear"
}

# home_with_locked_exit [LINE...]: a home without voice whose timed exit is set for 12:30 and
# locked with the password "himitsu" (a clear value, as an older version kept it), restored at
# start without a box; each LINE is added to the options' section.
home_with_locked_exit() {
  mkdir -p "$LUMIKA_HOME"
  {
    printf '[pach]\r\nTS4=0\r\n'
    [ $# -eq 0 ] || printf '%s\r\n' "$@"
    printf '[TMER_END]\r\nTIMER_END=12:30:00\r\nTIMER_PAS=himitsu\r\n'
  } >"$LUMIKA_HOME/LUMIKAP.INI"
}

# Five clicks on the panel button open the management panel with the exit icon and the star.
management_panel() {
  for _ in 1 2 3 4 5; do
    click_control Image4 13 13
    sleep 0.2 # apart, so that no two make a double click
  done
}
