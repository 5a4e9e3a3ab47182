# shellcheck shell=bash
# Sourced first by every end-to-end script: a temporary work folder with the program's runtime
# folder (where the single-instance lock lives), its home and its log; fail(); starting and
# stopping the program; waiting for a window. At exit whatever the script left running is
# ended and the program's log is read: a Qt warning or a sanitizer report in it fails the
# script, unless allowed_log_lines.txt holds it as known harmless. With LUMIKA_E2E_LOGS set,
# the log is kept in that folder.
set -euo pipefail
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

work=$(mktemp -d)
log="$work/log" # everything each start of the program says, one start after the other
pid=            # the running program
: >"$log"
export XDG_RUNTIME_DIR="$work/run" LUMIKA_HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The lines of a log that tell of a fault: Qt's warnings (its logging categories, and the
# messages its classes sign with their name, as "QWidget::repaint:" or "QObject:") and the
# reports of the address, leak and undefined-behaviour sanitizers.
qt_warning='^qt\.[A-Za-z0-9_.-]+: |(^|[^A-Za-z0-9_])Q[A-Z][A-Za-z0-9]*(::[~A-Za-z0-9_]+)?( \(.*\))?: |^Qt: '
sanitizer_report='AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error: |^==[0-9]+==(ERROR|WARNING)|^SUMMARY: '
# Prints the faults of the program's log that the allow-list does not hold.
log_faults() {
  local allowed
  allowed=$(grep -vE '^[[:space:]]*(#|$)' "$e2e_dir/allowed_log_lines.txt" || true)
  grep -aE "$qt_warning|$sanitizer_report" "$log" | grep -avE -e "${allowed:-^$}" || true
}

fail() { # with what the program said last; a script may define on_fail to tell more
  echo "FAIL: $*" >&2
  if declare -F on_fail >/dev/null; then on_fail >&2 || true; fi
  [ ! -s "$log" ] || tail -n 20 "$log" >&2
  exit 1
}

# Ends the program (SIGTERM, then -9 after 5 s) and every helper the script started, then
# fails the script on a fault in the log.
finish() {
  local status=$? faults job
  set +e
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  fi
  for job in $(jobs -p); do kill "$job" 2>/dev/null; done
  wait 2>/dev/null
  if [ -n "${LUMIKA_E2E_LOGS:-}" ]; then
    mkdir -p "$LUMIKA_E2E_LOGS" && cp "$log" "$LUMIKA_E2E_LOGS/$(basename "$0" .sh).log"
  fi
  faults=$(log_faults)
  if [ -n "$faults" ]; then
    echo "FAIL: the program's log holds warnings or sanitizer reports" \
      "(tests/e2e/allowed_log_lines.txt lists the harmless ones):" >&2
    printf '%s\n' "$faults" | head -n 40 >&2
    status=1
  fi
  rm -rf "$work"
  exit "$status"
}
trap finish EXIT

# The sound goes to $work/audio.raw instead of a device: as fast as it is written, or with
# "paced" at the pace a device would play it.
audio_on_disk() {
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
  if [ "${1:-}" = paced ]; then unset SDL_DISKAUDIODELAY; else export SDL_DISKAUDIODELAY=0; fi
}

# A home whose settings turn the voice off: no greeting to wait for.
home_without_voice() {
  mkdir -p "$LUMIKA_HOME"
  printf '[pach]\r\nTS4=0\r\n' >"$LUMIKA_HOME/LUMIKAP.INI"
}

# window PATTERN [TENTHS]: prints the id of a shown window whose name matches PATTERN (an
# xdotool regular expression), waiting up to TENTHS tenths of a second (300) for one; status 1
# when none came.
window() {
  local id
  for _ in $(seq "${2:-300}"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [ -z "$id" ] || { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# window_gone PATTERN [TENTHS]: waits up to TENTHS tenths of a second (300) until no shown
# window's name matches PATTERN; status 1 when one still does.
window_gone() {
  for _ in $(seq "${2:-300}"); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# windows PATTERN: the program's shown windows whose name matches a grep pattern, oldest first.
windows() {
  local w info
  for w in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | sort -n); do
    info=$(xwininfo -id "$w" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$info" && grep -q "\"$1" <<<"$info" && echo "$w"
  done
  return 0
}
# client ID: "left top width height" of a window's client area on the screen.
client() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
# How many windows the program shows.
shown_windows() { (xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true) | wc -l; }
# windows_shown N: waits up to 30 s until the program shows N windows or more.
windows_shown() {
  for _ in $(seq 300); do
    [ "$(shown_windows)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# eventually COMMAND...: waits up to 10 s until COMMAND succeeds; status 1 when it never did.
eventually() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Starts $lumika with the given arguments in the background, in the work folder, its output
# added to the log; pid is its process.
launch() {
  case $lumika in /*) ;; */*) lumika=$PWD/$lumika ;; esac # the same program from the work folder
  (cd "$work" && exec "$lumika" "$@") >>"$log" 2>&1 &
  pid=$!
}
# Starts the program and waits for its character window, whose id main then holds.
launch_shown() {
  launch "$@"
  main=$(window '^Lumika_S') || fail "the character window did not appear"
}
# Ends the program as the session does (SIGTERM); fails unless it exits cleanly.
stop() {
  kill -TERM "$pid"
  wait "$pid" || fail "exit status $?"
  pid=
}
# Kills the program outright (-9), as a crash or a power cut would end it.
crash() {
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}
# Starts openbox and waits until its start-up is over (it runs --startup then), then SECONDS
# more (0). A window mapped while openbox is still starting may wait unmanaged until some other
# event wakes it, and a fixed pause is too short on a busy machine.
window_manager() {
  rm -f "$work/wm_ready"
  openbox --startup "touch $work/wm_ready" >/dev/null 2>&1 &
  local _
  for _ in $(seq 300); do
    [ -e "$work/wm_ready" ] && break
    sleep 0.1
  done
  [ -e "$work/wm_ready" ] || fail "openbox did not start"
  sleep "${1:-0}"
}
# The character window (and today's schedule) carry the title bar Lumika draws itself,
# DrawnTitleBar::Height pixels high: a point of the character box lies that much lower on the
# screen than its place in the box.
title=18

# pixel X Y: the colour of the screen at (X, Y), as #RRGGBB.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }

# drop_on_character DRAG_SOURCE PATH...: drags the files from a drag source (drag_source.cpp)
# onto the character and lets them go there; fails unless the drop is taken. Each step of the
# drag is a motion of its own that the two programs must see, hence the pauses between them.
drop_on_character() {
  local drag=$1 x y
  shift
  eval "$(xdotool getwindowgeometry --shell "$main")"
  x=$X y=$((Y + title))
  "$drag" 420 320 "$@" >"$work/drag.log" 2>&1 &
  window '^drag_source$' >/dev/null || fail "the drag source did not appear"
  sleep 0.5
  xdotool mousemove 450 350 mousedown 1
  for step in 360 380 400; do xdotool mousemove 450 "$step"; sleep 0.1; done
  for step in 300 200 120 $((x + 60)); do xdotool mousemove "$step" $((y + 60)); sleep 0.2; done
  xdotool mousemove $((x + 60)) $((y + 62))
  sleep 0.3
  xdotool mouseup 1
  for _ in $(seq 300); do
    grep -q . "$work/drag.log" && break
    sleep 0.1
  done
  grep -qx copy "$work/drag.log" || fail "the drop was not taken: $(cat "$work/drag.log")"
}

# unpack_dropped DRAG_SOURCE ARCHIVE TARGET: drops the archive on the character, waits for her
# unpack icon (the fourth slot of the row, at (96, 96) of her box) and unpacks into TARGET,
# typed into the question box.
unpack_dropped() {
  local iconX iconY background box
  eval "$(xdotool getwindowgeometry --shell "$main")"
  iconX=$((X + 112)) iconY=$((Y + title + 112))
  background=$(pixel "$iconX" "$iconY")
  drop_on_character "$1" "$2"
  for _ in $(seq 300); do
    [ "$(pixel "$iconX" "$iconY")" != "$background" ] && break
    sleep 0.1
  done
  [ "$(pixel "$iconX" "$iconY")" != "$background" ] || fail "the unpack icon did not appear"
  # A second click when no question came: on a loaded machine the first click after a drop
  # was seen to go unanswered now and then, the icon showing (not understood yet).
  xdotool mousemove "$iconX" "$iconY" click 1
  box=$(window '解凍先' 50) || { xdotool click 1 && box=$(window '解凍先'); } ||
    fail "the question of where to unpack did not come"
  xdotool windowfocus --sync "$box"
  xdotool key ctrl+a
  xdotool type --delay 5 "$3"
  xdotool key Return
}
