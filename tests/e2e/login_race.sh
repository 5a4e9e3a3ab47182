#!/usr/bin/env bash
# login_race.sh PROGRAM WM [TRIES]: as a session's autostart does, the window manager WM
# (openbox or xfwm4) and Lumika are started at the same instant, TRIES times (10). Each time she
# must end up on the screen: her window mapped, managed by the window manager and showing her
# drawn title bar at her place.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/window_managers.sh"
lumika="$1"
wm="$2"
tries="${3:-10}"

# A first start makes her home, as the installation's first run did long before the login.
launch_shown
stop

# managed ID: the window manager lists the window among the ones it manages.
managed() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qi "$(printf '0x%x' "$1")"; }
# shown ID: mapped, managed, and her title bar on the screen at its place (dark blue when she
# has the focus, grey when not).
shown() {
  local x y colour
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 1
  managed "$1" || return 1
  read -r x y _ _ < <(client "$1")
  colour=$(pixel $((x + 100)) $((y + 2)))
  [ "$colour" = "#000080" ] || [ "$colour" = "#808080" ]
}
her() { xdotool search --pid "$pid" --name '^Lumika_S$' 2>/dev/null | head -1; }

for try in $(seq "$tries"); do
  start_window_manager_now "$wm"
  launch
  id=
  for _ in $(seq 300); do
    id=$(her) && [ -n "$id" ] && shown "$id" && break
    id=
    sleep 0.1
  done
  [ -n "$id" ] || {
    import -window root "$work/race.png"
    [ -z "${LUMIKA_E2E_LOGS:-}" ] || cp "$work/race.png" "$LUMIKA_E2E_LOGS/login_race_$wm.png"
    fail "try $try: she was not on the screen 30 s after starting with $wm"
  }
  stop
  stop_window_manager
done
echo "ok: $tries tries"
