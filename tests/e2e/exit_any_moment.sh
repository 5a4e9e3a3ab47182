#!/usr/bin/env bash
# The real binary under Xvfb with openbox: ending Lumika at any moment of its start-up ends the
# process (a SIGTERM or a close of the window 0.3 s and 1 s after the window appears, inside the
# greeting's clips and wait, and a SIGTERM under a modal box), and a new start then shows the window.
# Also: a second start says so on its terminal, and the window's caption is exactly its name.
source "$(dirname "$0")/setup.sh"
lumika="$1"
audio_on_disk paced # clips play at their real pace
window_manager

character() { xdotool search --onlyvisible --pid "$pid" --name '^Lumika_S$' 2>/dev/null | head -1; }
waitWindow() {
  for _ in $(seq 300); do
    [ -n "$(character)" ] && return 0
    sleep 0.1
  done
  fail "$1: the window did not appear"
}
ended() { # ended WHAT: the process is gone within 5 s and left the lock free
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; pid=; return 0; }
    sleep 0.1
  done
  fail "$1: Lumika still runs"
}

# A first start seeds the home; its greeting runs to the end.
launch
waitWindow "first start"
wait_started
name=$(xprop -id "$(character)" _NET_WM_NAME | sed 's/.* = //')
[ "$name" = '"Lumika_S"' ] || fail "_NET_WM_NAME is $name"
id=$(character)
hidden() { xprop -id "$id" _NET_WM_STATE | grep -q HIDDEN; }
xdotool windowminimize "$id"
for _ in $(seq 50); do hidden && break; sleep 0.1; done
hidden || fail "the window did not minimise"
second=$("$lumika" 2>&1 >/dev/null) || fail "a second start failed"
for _ in $(seq 50); do hidden || break; sleep 0.1; done
hidden && fail "a second start did not raise the window"
[ "$(printf '%s\n' "$second" | wc -l)" -eq 1 ] || fail "a second start said: $second"
case "$second" in *すでに起動*) ;; *) fail "a second start said: $second" ;; esac
kill -TERM "$pid"
ended "idle SIGTERM"

# A SIGTERM before anything is shown ends it too (with nothing read, nothing is saved). It is
# sent once the program runs: before that it would reach the shell's own fork.
launch
for _ in $(seq 100); do
  [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$lumika")" ] && break
  sleep 0.01
done
kill -TERM "$pid"
ended "SIGTERM at once"

ini="$LUMIKA_HOME/LUMIKAP.INI"
saved() { grep -q '^FormLeft=' "$ini" || fail "$1: the settings were not saved"; }
for at in 0.3 1; do
  rm -f "$ini"
  launch
  # Timed from the window's appearance, as the close below: on a loaded machine a time from the
  # process's start may fall before the settings are read, when there is nothing to save yet.
  waitWindow "start for a SIGTERM at $at s"
  sleep "$at" # inside the greeting
  kill -TERM "$pid"
  ended "SIGTERM at $at s"
  saved "SIGTERM at $at s"
  launch
  waitWindow "start after SIGTERM at $at s"
  kill -TERM "$pid"
  ended "SIGTERM after a start"

  launch
  waitWindow "start for a close at $at s"
  sleep "$at" # from the window's appearance, inside the greeting
  rm -f "$ini"
  wmctrl -c Lumika_S
  ended "window close at $at s"
  saved "window close at $at s"
  launch
  waitWindow "start after a close at $at s"
  kill -TERM "$pid"
  ended "SIGTERM after a start"
done

# Under a modal box: a home that cannot be made gives the "cannot write settings" box at start.
launch --home=/proc/lumika-home
for _ in $(seq 100); do
  xdotool search --onlyvisible --pid "$pid" --name '^注意$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --pid "$pid" --name '^注意$' >/dev/null || fail "no box was shown"
kill -TERM "$pid"
ended "SIGTERM under a message box"
launch
waitWindow "start after the message box"
kill -TERM "$pid"
ended "last SIGTERM"
echo "ok"
