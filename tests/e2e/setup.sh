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
log_mark=0      # the log's size when the program was last started
: >"$log"
export XDG_RUNTIME_DIR="$work/run" LUMIKA_HOME="$work/home" SDL_AUDIODRIVER=dummy
# Japanese titles and typed text pass through xdotool, grep and Python as UTF-8 whatever locale
# the caller has (a plain login has none).
export LC_ALL=C.UTF-8
unset LANGUAGE
# The program says "lumika.start: started" once its start-up is over: what a script waits for
# before it gives her input, instead of a guess at how long the greeting takes.
export QT_LOGGING_RULES="lumika.*.debug=true"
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
# within TENTHS COMMAND...: waits up to TENTHS tenths of a second until COMMAND succeeds;
# status 1 when it never did. The bounds are generous: a loaded two-core machine is slow, and
# a wait that succeeds ends at once.
within() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}
# eventually COMMAND...: within 30 s.
eventually() { within 300 "$@"; }
# said PATTERN: the program has said a line matching the extended grep PATTERN since it was
# last started.
said() { tail -c +$((log_mark + 1)) "$log" | grep -aqE -- "$1"; }
# log_size: where the log stands now, for answered.
log_size() { stat -c %s "$log"; }
# answered MARK: since the log stood at MARK a blocking step of hers (a clip, a pause) began,
# and every one has ended: her answer to what was done then is over.
answered() {
  local text begins ends
  text=$(tail -c +$(($1 + 1)) "$log")
  begins=$(grep -ac '^lumika\.wait: begins$' <<<"$text" || true)
  ends=$(grep -ac '^lumika\.wait: ends$' <<<"$text" || true)
  [ "$ends" -ge 1 ] && [ "$begins" -eq "$ends" ]
}

# Starts $lumika with the given arguments in the background, in the work folder, its output
# added to the log; pid is its process.
launch() {
  case $lumika in /*) ;; */*) lumika=$PWD/$lumika ;; esac # the same program from the work folder
  log_mark=$(stat -c %s "$log")
  (cd "$work" && exec "$lumika" "$@") >>"$log" 2>&1 &
  pid=$!
}
# day_after DAYS: the date DAYS days after today (0: today) as this run's clock has it,
# YYYY-MM-DD. Counted from noon, which a switch of summer time cannot carry into another day
# (date's own "+N days" after a time would take the +N for a time zone).
day_after() { date -d "@$(($(date -d "$(date +%F) 12:00" +%s) + $1 * 86400))" +%F; }
# A faked clock for what a script runs through `faked`: faked_clock [DAYS] HH:MM:SS sets it to
# that time of day DAYS days after today (0), running on from this moment. Every process run
# through `faked` gets the same offset, so faked_now reads the program's clock. Only the wall
# clock moves: the steady one, moved back by hours, would fall below zero on a machine started
# since. The files the program writes keep the kernel's real times whatever clock it reads.
faked_offset=+0
faked_clock() {
  local days=0 target
  [ $# -eq 1 ] || { days=$1; shift; }
  target=$(date -d "$(day_after "$days") $1" +%s) || fail "no such time: $1"
  # From the kernel's clock, which the faked processes' offset is counted from even when this
  # script itself runs on a moved clock.
  faked_offset=$((target - $(env -u LD_PRELOAD -u FAKETIME date +%s)))
  [ "$faked_offset" -lt 0 ] || faked_offset="+$faked_offset"
}
# faked COMMAND...: runs COMMAND (or a function such as launch) on the faked clock.
faked() {
  local library shared=${FAKETIME_SHARED-} status=0
  library=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -1)
  [ -n "$library" ] || fail "libfaketime is not installed"
  # A run of the whole suite under faketime shares its clock's start among its processes
  # (FAKETIME_SHARED): the offset here is the only one.
  unset FAKETIME_SHARED
  # A sanitizer build would refuse a library loaded before its runtime.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" LD_PRELOAD="$library" \
    FAKETIME="$faked_offset" FAKETIME_DONT_FAKE_MONOTONIC=1 "$@" || status=$?
  [ -z "$shared" ] || export FAKETIME_SHARED=$shared
  return "$status"
}
faked_now() { faked date +%T; }
# until_faked HH:MM:SS: waits until the faked clock reads that time or later (5 minutes at most).
until_faked() {
  for _ in $(seq 3000); do
    [[ "$(faked_now)" < "$1" ]] || return 0
    sleep 0.1
  done
  return 1
}
# Starts the program and waits for its character window, whose id main then holds.
launch_shown() {
  launch "$@"
  main=$(window '^Lumika_S') || { where_it_waits; fail "the character window did not appear"; }
}
# Prints where each of the program's threads is, for a start that shows nothing in time.
where_it_waits() {
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && command -v gdb >/dev/null || return 0
  echo "the program's threads:" >&2
  timeout 60 gdb -batch -p "$pid" -ex 'thread apply all bt 25' 2>/dev/null |
    grep -aE '^(Thread|#)' | sed -E 's/ \(.*\) at / at /' >&2 || true
}
# Waits until the start-up is over: the greeting said, the notes of the last session open.
wait_started() { within 600 said '^lumika\.start: started$' || fail "the start-up did not end"; }
# Starts the program and waits until its start-up is over; main holds its character window.
launch_started() {
  launch_shown "$@"
  wait_started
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
# drag_onto SOURCE FILE... -- X,Y...: starts the drag source (tests/e2e/drag_source.cpp) at
# (600, 400) with FILEs, presses on it and carries the drag through the points X,Y, holding at
# the last until the target there says it takes the drop, then lets go; waits for the drop to
# end. Fails when the drop was not taken. drop_mark is where the log stood as it was let go,
# for answered.
drop_mark=0
drag_onto() {
  local source=$1 files=() points=() drag
  shift
  while [ "$1" != -- ]; do files+=("$1"); shift; done
  shift
  points=("$@")
  "$source" 600 400 "${files[@]}" >"$work/drag.out" 2>/dev/null &
  drag=$!
  window '^drag_source$' >/dev/null || fail "the drag source did not appear"
  xdotool mousemove 630 430 mousedown 1
  # Past the drag distance first; the source starts the drag on the press.
  for p in "${points[@]}"; do xdotool mousemove "${p%,*}" "${p#*,}"; sleep 0.1; done
  accepted() { grep -qx accepted "$work/drag.out"; }
  eventually accepted || { xdotool mouseup 1; fail "the target did not take the drag of ${files[*]}"; }
  drop_mark=$(log_size)
  xdotool mouseup 1
  wait "$drag" || true
  [ "$(tail -n 1 "$work/drag.out")" = copy ] || fail "the drop of ${files[*]} was not taken"
}
# The character window and the windows without a full set of title bar buttons (today's
# schedule, the calendar, the settings dialog...) carry the title bar Lumika draws itself,
# DrawnTitleBar::Height pixels high: a point of their controls lies that much lower on the screen
# than its place in the client area.
title=18

# Where her controls lie in the character box: the program's own place table, printed by
# e2e_panel_places (the build gives its path in LUMIKA_E2E_PLACES; by hand it is looked for
# beside the program), read the first time it is wanted.
declare -A panel_places=()
# control_point NAME DX DY [LEFT TOP]: sets px and py to the screen point DX, DY into her
# control of form name NAME (Image26, the tarot icon), for the character window whose client
# area starts at LEFT, TOP (0, 0).
control_point() {
  if [ ${#panel_places[@]} -eq 0 ]; then
    local tool=${LUMIKA_E2E_PLACES:-$(dirname "${lumika:-.}")/e2e_panel_places} name x y
    [ -x "$tool" ] || fail "no place table: $tool is not there (set LUMIKA_E2E_PLACES)"
    while read -r name x y; do panel_places[$name]="$x $y"; done < <("$tool")
  fi
  [ -n "${panel_places[$1]:-}" ] || fail "the place table holds no control $1"
  read -r px py <<<"${panel_places[$1]}"
  px=$((${4:-0} + px + $2)) py=$((${5:-0} + title + py + $3))
}

# pixel X Y: the colour of the screen at (X, Y), as #RRGGBB.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }
# snapshot X Y W H: a digest of what the screen shows in that rectangle.
snapshot() { import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum; }
# settled X Y W H: waits until the rectangle has stopped changing (two looks 0.2 s apart alike).
settled() {
  local last="" now
  for _ in $(seq 150); do
    now=$(snapshot "$@")
    [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.2
  done
  return 1
}
# changes X Y W H COMMAND...: runs COMMAND, then waits until the rectangle shows something
# other than before and has stopped changing: the program has answered what COMMAND did.
changes() {
  local rect=("$1" "$2" "$3" "$4") before
  shift 4
  before=$(snapshot "${rect[@]}")
  "$@"
  differs() { [ "$(snapshot "${rect[@]}")" != "$before" ]; }
  eventually differs && settled "${rect[@]}"
}
# pixel_is X Y COLOUR: the screen shows COLOUR (#RRGGBB) at (X, Y).
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
# open_menu [LEFT TOP]: a drag from her picture to the top edge of the character window at
# LEFT, TOP (0, 0) opens her menu; waits for its green highlight.
open_menu() {
  local x=${1:-0} y=$((${2:-0} + title))
  xdotool mousemove $((x + 60)) $((y + 60)) mousedown 1 mousemove $((x + 60)) $((y + 30)) \
    mousemove $((x + 60)) "$y" mouseup 1
  control_point Picture11 70 10 "${1:-0}" "${2:-0}"
  eventually pixel_is "$px" "$py" "#00FF00"
}
# menu_item N [LEFT TOP]: clicks line N of the open menu (1_ｱｸｾｻﾘｰ is 1), 18 pixels each.
menu_item() {
  control_point Picture11 30 $((10 + 18 * $1)) "${2:-0}" "${3:-0}"
  xdotool mousemove "$px" "$py" click 1
}
# click_control NAME DX DY [LEFT TOP [BUTTON]]: clicks DX, DY into her control NAME (see
# control_point) with BUTTON (1).
click_control() {
  control_point "$1" "$2" "$3" "${4:-0}" "${5:-0}"
  xdotool mousemove "$px" "$py" click "${6:-1}"
}
# accessories_shown [LEFT TOP]: waits until the accessories panel shows, its calendar icon's
# red head in the character box at LEFT, TOP (0, 0).
accessories_shown() {
  control_point Image15 14 10 "${1:-0}" "${2:-0}"
  eventually pixel_is "$px" "$py" "#E8455F"
}

# unpack_dropped DRAG_SOURCE ARCHIVE TARGET: drops the archive on the character, waits for her
# unpack icon (the fourth slot of the row) and unpacks into TARGET, typed into the question box.
unpack_dropped() {
  local left top iconX iconY background box
  read -r left top _ _ < <(client "$main")
  control_point Image17 16 16 "$left" "$top"
  iconX=$px iconY=$py
  top=$((top + title))
  background=$(pixel "$iconX" "$iconY")
  drag_onto "$1" "$2" -- 630,460 630,480 300,$((top + 60)) 200,$((top + 60)) \
    120,$((top + 60)) $((left + 60)),$((top + 60)) $((left + 60)),$((top + 62))
  iconShown() { [ "$(pixel "$iconX" "$iconY")" != "$background" ]; }
  eventually iconShown || fail "the unpack icon did not appear"
  xdotool mousemove "$iconX" "$iconY" click 1
  box=$(window '解凍先') || fail "the question of where to unpack did not come"
  xdotool windowfocus --sync "$box"
  xdotool key ctrl+a
  xdotool type --delay 5 "$3"
  xdotool key Return
}
