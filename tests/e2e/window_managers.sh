# shellcheck shell=bash
# Sourced after setup.sh by the scripts that run under a window manager of their choice:
# start_window_manager NAME starts openbox or xfwm4 and waits until it manages windows, and
# stop_window_manager ends it; stacking lists the managed windows bottom to top; above ID OTHER
# tells whether ID lies above OTHER in that order.

# The window manager's own settings live in the work folder: xfwm4 keeps them through xfconf,
# which its own private session bus starts.
wm_home="$work/wm-home"

# wm_checked NAME: the root window names a window manager called NAME (_NET_SUPPORTING_WM_CHECK).
wm_checked() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -qi "\"$1\""
}

# start_window_manager_now NAME: starts the window manager in the background and returns at once,
# as a session's start does; the manager's own pid is in wm_pid.
start_window_manager_now() {
  mkdir -p "$wm_home"
  rm -f "$work/wm_pid"
  case "$1" in
  openbox)
    openbox --startup "touch $work/wm_ready" >>"$work/wm.log" 2>&1 &
    wm_pid=$!
    ;;
  xfwm4)
    # Without the compositor: it only repaints what the screenshots look at, slower on Xvfb.
    # The bus ends with the manager, whose own pid is told through a file.
    HOME="$wm_home" XDG_CONFIG_HOME="$wm_home/config" XDG_CACHE_HOME="$wm_home/cache" \
      dbus-run-session -- sh -c "echo \$\$ >'$work/wm_pid'; exec xfwm4 --compositor=off --sm-client-disable" \
      >>"$work/wm.log" 2>&1 &
    local _
    for _ in $(seq 100); do [ -s "$work/wm_pid" ] && break; sleep 0.05; done
    wm_pid=$(cat "$work/wm_pid" 2>/dev/null) || fail "xfwm4 did not start"
    ;;
  *) fail "no window manager called $1" ;;
  esac
}

# Ends the window manager and waits for it, and clears the lists it kept on the root window, so
# that the next one starts from a bare desktop.
stop_window_manager() {
  local check _
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
  kill "$wm_pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$wm_pid" 2>/dev/null || break; sleep 0.1; done
  # Its windows go once the server has seen it leave: until then a new manager finds it there.
  for _ in $(seq 100); do
    [ -n "$check" ] && xwininfo -id "$check" >/dev/null 2>&1 || break
    sleep 0.1
  done
  for p in _NET_CLIENT_LIST _NET_CLIENT_LIST_STACKING _NET_ACTIVE_WINDOW _NET_SUPPORTING_WM_CHECK; do
    xprop -root -remove "$p" 2>/dev/null || true
  done
}

# start_window_manager NAME: starts it and waits until it manages windows (up to 30 s).
start_window_manager() {
  rm -f "$work/wm_ready"
  start_window_manager_now "$1"
  local _
  for _ in $(seq 300); do
    case "$1" in
    openbox) [ -e "$work/wm_ready" ] && return 0 ;; # its start-up is over
    xfwm4) wm_checked xfwm4 && return 0 ;;
    esac
    sleep 0.1
  done
  fail "$1 did not start"
}

# The managed windows, bottom to top, as 0x… ids.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ',' | tr ' ' '\n' | grep . || true
}
# above ID OTHER: ID lies higher than OTHER in the window manager's stacking order.
above() {
  local order it other
  order=$(stacking)
  it=$(grep -nix "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)
  other=$(grep -nix "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)
  [ -n "$it" ] && [ -n "$other" ] && [ "$it" -gt "$other" ]
}
# our_window PATTERN [TENTHS]: the id of the program's shown window whose name begins with the grep
# PATTERN, waiting up to TENTHS tenths of a second (300); status 1 when none came. Unlike
# window, it never takes a window manager's frame, which may carry the same name.
our_window() {
  local id _
  for _ in $(seq "${2:-300}"); do
    id=$(windows "$1" | tail -1)
    [ -z "$id" ] || { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
