#!/usr/bin/env bash
# own_x_server.sh SCREEN COMMAND ARGS...: runs COMMAND with DISPLAY set to an Xvfb server of its
# own (screen WxHxD), and ends the server after it. Only clients that hold the cookie may
# connect.
#
# The display number is one nothing on the machine uses: no lock file, no socket in the file
# system or in the abstract namespace (a server in another mount namespace leaves only that),
# no TCP listener on its port (ssh's forwarded displays). The server's own lock makes it ours:
# when two runs pick the same free number, the second server refuses it and the next number is
# tried. The server ends with this script, even when the script is killed outright (it is sent
# SIGTERM then, and clears its lock and socket).
#
# COMMAND runs with a session bus of its own, as a login session has one: without it each
# program would start a bus through the X server (D-Bus's autolaunch), whose daemons and
# accessibility services outlive the server and pile up over a run.
set -euo pipefail
screen="$1"
shift

dir=$(mktemp -d)
server= bus=
cleanup() {
  local p
  for p in $bus $server; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap cleanup EXIT
export XAUTHORITY="$dir/auth"
cookie=$(mcookie)
: >"$XAUTHORITY"

# in_use N: whether anything holds display N.
in_use() {
  local port
  [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] && return 0
  grep -qE " @/tmp/\.X11-unix/X$1\$" /proc/net/unix && return 0
  port=$(printf '%04X' $((6000 + $1)))
  cat /proc/net/tcp /proc/net/tcp6 2>/dev/null | awk -v p=":$port" '$2 ~ p"$" && $4 == "0A"' |
    grep -q .
}

# Numbers from 100 up, from a point of this run's own, so that runs started together seldom
# meet; 99 and below are left to desktops, ssh and xvfb-run.
first=$((100 + $$ % 800))
number=
for offset in $(seq 0 899); do
  n=$((100 + (first - 100 + offset) % 900))
  in_use "$n" && continue
  xauth -q -f "$XAUTHORITY" add ":$n" MIT-MAGIC-COOKIE-1 "$cookie"
  rm -f "$dir/ready"
  mkfifo "$dir/ready"
  # The server says its number on fd 3 once it accepts connections, and ends should it find
  # the number taken after all. It does not reset when its last client leaves: a client that
  # connects while it resets (the program started again just after it ended) is refused.
  setpriv --pdeathsig TERM -- Xvfb ":$n" -displayfd 3 -screen 0 "$screen" -nolisten tcp \
    -noreset -auth "$XAUTHORITY" 3>"$dir/ready" >"$dir/server.log" 2>&1 &
  server=$!
  said=
  read -r -t 60 said <"$dir/ready" || true
  if [ "$said" = "$n" ]; then
    number=$n
    break
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
  xauth -q -f "$XAUTHORITY" remove ":$n"
done
if [ -z "$number" ]; then
  echo "own_x_server.sh: Xvfb did not start" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
export DISPLAY=":$number"

# Quiet: as root it says it may not raise its descriptor limit.
setpriv --pdeathsig TERM -- dbus-daemon --session --address="unix:path=$dir/bus" --nofork \
  --nopidfile >/dev/null 2>&1 &
bus=$!
for _ in $(seq 300); do [ -S "$dir/bus" ] && break; sleep 0.1; done
[ -S "$dir/bus" ] || { echo "own_x_server.sh: the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus"
status=0
"$@" || status=$?
exit "$status"
