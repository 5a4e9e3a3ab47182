#!/usr/bin/env bash
# own_x_server.sh SCREEN COMMAND ARGS...: runs COMMAND with DISPLAY set to an Xvfb server of its
# own (screen WxHxD), and ends the server after it. The server picks its display number itself
# and says it once it accepts connections, so tests started together never race for a number
# (as xvfb-run -a does: two runs may see the same number free, and a client then meets the other
# server). Only clients that hold the cookie may connect.
set -euo pipefail
screen="$1"
shift

dir=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
export XAUTHORITY="$dir/auth"
cookie=$(mcookie)
# The server takes every cookie in the file whatever display it names; clients look theirs up
# by the number, added once it is known.
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$XAUTHORITY" \
  3>"$dir/number" >"$dir/server.log" 2>&1 &
server=$!
number=
read -r -t 60 number <"$dir/number" || true
if [ -z "$number" ]; then
  echo "own_x_server.sh: Xvfb did not start" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$number" MIT-MAGIC-COOKIE-1 "$cookie"
export DISPLAY=":$number"
status=0
"$@" || status=$?
exit "$status"
