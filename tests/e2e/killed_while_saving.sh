#!/usr/bin/env bash
# The real binary under Xvfb with a window manager, killed with -9 at a random moment while
# the user saves over and over: a day's schedule and its day mark in the calendar, a note's
# place and its text in the editor, the character's name in the settings dialog. After each
# kill every file must parse and hold either what it held before the round or one of the saves
# the round asked for; after a clean start anything else left in the home folder may only be a
# temporary file of a save that was cut short, and the clean start clears those. ROUNDS=n sets the number of kills (12), SEED
# the random moments, SHOTS=folder keeps a screenshot of each round.
source "$(dirname "$0")/setup.sh"
lumika="$1"
rounds="${ROUNDS:-12}"
RANDOM="${SEED:-17}"

driver=""
mkdir "$LUMIKA_HOME" "$work/seen"
home="$LUMIKA_HOME"
ini="$home/LUMIKAP.INI"
# The program's clock starts at 10:17, away from the hour's chime so that the day voice is used,
# on a day after today that is not a 1st: the schedules go to the 1st of that month, so that no
# today's-schedule window opens at start.
day=1
[ "$(day_after 1 | cut -c9-10)" != 01 ] || day=2
faked_clock "$day" 10:17:00
at=$(faked date '+%F %T')
year=$(date -d "$at" +%Y) month=$(date -d "$at" +%-m)
first=$(date -d "$at" +%Y%m)01
# The 1st's cell in the calendar's grid: its column is that day's weekday, from Sunday.
firstColumn=$(date -d "$first" +%w)
schedule="$home/DAY/$first.DAY"
marks="$home/DAY_MARK.DAT"
note="$home/PST1.INI"
unsaved="$home/UNSAVED.TXT"
round=0
unsavedSeen=0

on_fail() {
  echo "in round $round"
  for f in "$work"/tried.*; do [ ! -e "$f" ] || { echo "${f##*/}:"; cat "$f"; }; done
  if [ -n "${SHOTS:-}" ]; then
    mkdir -p "$SHOTS" && import -window root "$SHOTS/failed.png"
    cp -r "$log" "$work/seen" "$home/LUMIKAP.INI" "$SHOTS/" 2>/dev/null || true
    [ -z "$pid" ] || for w in $(xdotool search --pid "$pid" --name '.' 2>/dev/null); do
      xwininfo -id "$w" | grep -E 'xwininfo:|Map State'
    done >"$SHOTS/windows.txt"
  fi
  [ -z "$driver" ] || stopDriver
}
shot() {
  if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS" && import -window root "$SHOTS/$1.png"; fi
  return 0
}
waitWindow() {
  local w=""
  for _ in $(seq "${2:-300}"); do
    w=$(windows "$1" | head -1)
    [ -n "$w" ] && break
    sleep 0.1
  done
  echo "$w"
}
# Clicks at a point of a window's client area.
clickIn() { xdotool mousemove $(($2 + $4)) $(($3 + $5)) click "${6:-1}"; }
# opened PATTERN TRIES TENTHS COMMAND...: runs COMMAND until a window PATTERN opens within
# TENTHS tenths of a second, at most TRIES times; prints the window (nothing when none opened).
opened() {
  local pattern=$1 tries=$2 tenths=$3 w=""
  shift 3
  for _ in $(seq "$tries"); do
    "$@"
    w=$(waitWindow "$pattern" "$tenths")
    [ -n "$w" ] && break
  done
  echo "$w"
}
# typeOver LEFT TOP X Y TEXT: clicks into the field at (X, Y) of the window at (LEFT, TOP) and
# types TEXT over what it held.
typeOver() {
  clickIn 0 "$1" "$2" "$3" "$4"
  xdotool key ctrl+a
  xdotool type --delay 2 "$5"
}
# Waits until a file holds a text (a save the program was asked for has happened).
waitFor() {
  for _ in $(seq 100); do
    [ -f "$1" ] && grep -aqF -- "$2" "$1" && return 0
    sleep 0.1
  done
  return 1
}

command -v openbox >/dev/null || fail "openbox is not installed"
window_manager

start() {
  faked launch
  main=$(waitWindow 'Lumika_S')
  [ -n "$main" ] || fail "the character window did not appear"
  read -r mx my _ _ < <(client "$main")
  my=$((my + title)) # the character box, below the title bar
  # The greeting takes the clicks until the start-up is over. A kill while the editor held
  # typing that was kept but not saved brings, before that, the question whether to take it
  # back: no.
  local box
  for _ in $(seq 600); do
    said '^lumika\.start: started$' && break
    box=$(windows '確認しまーす' | head -1)
    if [ -n "$box" ]; then
      xdotool windowactivate --sync "$box" key Escape
      shownBox() { xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable'; }
      within 300 eval '! shownBox' || fail "the question about unsaved typing stayed open"
    fi
    sleep 0.1
  done
  said '^lumika\.start: started$' || fail "the start-up did not end"
}

# Each driver runs until it is killed; before each save it adds what it asked for to a list.
tried() { printf '%s\n' "$2" >>"$work/tried.$1"; }
# n times the letter c: texts of changing length.
filler() { printf '%*s' "$1" '' | tr ' ' "$2"; }
# The driver's window is open: the saves begin.
ready() { touch "$work/ready"; }
# Ends the driver with everything it started: its process group. A driver killed in the middle
# of a drag or a keystroke leaves the button or the key down, and the server would take the
# next press of that key for a repeat of it: everything is let go.
stopDriver() {
  kill -- -"$driver" 2>/dev/null || true
  wait "$driver" 2>/dev/null || true
  # Its xdotool may outlive it for a moment.
  for _ in $(seq 50); do kill -0 -- -"$driver" 2>/dev/null || break; sleep 0.1; done
  driver=""
  python3 "$e2e_dir/release_input.py"
}

openCalendar() {
  clickIn 0 "$mx" "$my" 103 14 # the accessories panel
  accessories_shown "$mx" "$((my - title))" || return 0
  clickIn 0 "$mx" "$my" 108 44 # its calendar icon
}
driveCalendar() {
  local cal
  cal=$(opened 'スケジュールカレンダー' 1 300 openCalendar)
  [ -n "$cal" ] || return 0
  read -r cx cy _ _ < <(client "$cal")
  cy=$((cy + title)) # below its title bar
  clickIn 0 "$cx" "$cy" $((27 + 36 * firstColumn)) 79 # the 1st, in the grid's first row
  sleep 0.3
  ready
  local colour=$((round % 3 + 1)) symbol=$((round / 3 % 3 + 1)) k=0
  # A colour goes with the symbol chosen in the window, which is ● (1) as it opens; then the
  # round's symbol follows.
  tried mark "${colour}1"
  clickIn 0 "$cx" "$cy" $((18 + 22 * (colour - 1))) 230
  tried mark "$colour$symbol"
  clickIn 0 "$cx" "$cy" $((94 + 22 * (symbol - 1))) 230
  while :; do
    k=$((k + 1))
    local text
    text="r${round}s${k}x$(filler $((RANDOM % 100)) y)"
    typeOver "$cx" "$cy" 134 323 "$text"
    tried schedule "$text"
    clickIn 0 "$cx" "$cy" 125 409 # 作成
    waitFor "$schedule" "$text" || return 0
  done
}

driveEditor() {
  local n x y w h k=0
  n=$(waitWindow '付箋 1"')
  [ -n "$n" ] || return 0
  while :; do
    # A move is kept in the settings file as soon as it is made.
    read -r x y w h < <(client "$n")
    # Sideways, to and fro from one move to the next, so that the note stays clear of the
    # character window and does not wander off over the rounds.
    local step=$(((round / 3 + k) % 2 == 0 ? 10 : -10))
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) mousedown 1
    for _ in 1 2 3 4; do xdotool mousemove_relative -- "$step" 0; sleep 0.05; done
    xdotool mouseup 1
    sleep 0.3
    read -r x y w _ < <(client "$n")
    editor=$(opened '付箋 Text EDIT' 3 100 \
      xdotool mousemove $((x + w / 2)) $((y + 4)) click --repeat 2 --delay 80 1)
    [ -n "$editor" ] || return 0
    ready
    read -r ex ey _ eh < <(client "$editor")
    k=$((k + 1))
    local text
    text="note r${round}e${k} $(filler $((RANDOM % 40)) z)"
    typeOver "$ex" "$ey" 200 60 "$text"
    tried note "$text"
    clickIn 0 "$ex" "$ey" 177 $((eh - 16)) # 更新
    waitFor "$note" "$text" || return 0
    window_gone '付箋 Text EDIT' 30 || return 0 # not to be taken for the next one
  done
}

digits=0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ
driveSettings() {
  local k=0
  while :; do
    dialog=$(opened 'サービス設定' 3 100 clickIn 0 "$mx" "$my" 59 40 3) # the picture, right button
    [ -n "$dialog" ] || return 0
    ready
    read -r dx dy _ _ < <(client "$dialog")
    dy=$((dy + title)) # below its title bar
    k=$((k + 1))
    # The field takes ten characters; the caption must still start "Lumika_S".
    local name="Lumika_S${digits:$((round % 62)):1}${digits:$((k % 62)):1}"
    typeOver "$dx" "$dy" 183 105 "$name"
    tried name "$name"
    clickIn 0 "$dx" "$dy" 36 388 # OK
    waitFor "$ini" "NAME=$name" || return 0
    window_gone 'サービス設定' 30 || return 0 # not to be taken for the next one
    sleep 0.3
  done
}

# --- What a file may hold after a kill ----------------------------------------------------
# The accepted states of a file: what was seen after the last round, and what this round tried.
accepted() { cat "$work/seen/$1" "$work/tried.$1" 2>/dev/null || true; }

checkSchedule() {
  [ -e "$schedule" ] || { [ ! -s "$work/seen/schedule" ] || fail "the schedule file is gone"; return 0; }
  local bytes text
  bytes=$(cat "$schedule")
  [ "${bytes:0:6}" = " 0 0 0" ] || fail "the schedule file starts with '${bytes:0:6}'"
  text="${bytes:6}"
  accepted schedule | grep -aqxF -- "$text" ||
    fail "the schedule holds neither the old nor a new text (${#bytes} bytes): ${text:0:60}"
  printf '%s\n' "$text" >"$work/seen/schedule"
}

checkMarks() {
  [ -e "$marks" ] || { [ ! -s "$work/seen/mark" ] || fail "the day marks file is gone"; return 0; }
  local pair
  pair=$(sed -n "s/^MARK$month=\\(..\\).*/\\1/p" "$marks")
  # The whole file, byte for byte: one year, one month, only the 1st marked.
  printf '[DAY_MARK%s]\r\nMARK%s=%s%060d\r\n' "$year" "$month" "$pair" 0 | cmp -s - "$marks" ||
    fail "the day marks file is not whole: $(od -c "$marks" | head -3)"
  accepted mark | grep -aqx -- "$pair" || fail "the mark of the 1st is $pair, not an old or new one"
  printf '%s\n' "$pair" >"$work/seen/mark"
}

checkNote() {
  [ -e "$note" ] || fail "the note's file is gone"
  local text
  text=$(cat "$note")
  accepted note | grep -aqxF -- "$text" ||
    fail "the note holds neither the old nor a new text ($(wc -c <"$note") bytes): ${text:0:60}"
  printf '%s\n' "$text" >"$work/seen/note"
}

# The typing the editor keeps before it is saved: whole entries, each text the start of a text
# that was typed.
checkUnsaved() {
  [ -e "$unsaved" ] || return 0
  unsavedSeen=$((unsavedSeen + 1))
  local LC_ALL=C bytes rest line name n text
  bytes=$(
    cat "$unsaved"
    echo .
  )
  bytes=${bytes%.}
  rest=${bytes#"LUMIKA UNSAVED 1"$'\n'}
  [ "$rest" != "$bytes" ] || fail "the unsaved text has no header: ${bytes:0:40}"
  while [ -n "$rest" ]; do
    line=${rest%%$'\n'*}
    name=${line% *} n=${line##* }
    [[ $name =~ ^(composer|editor1)$ && $n =~ ^[0-9]+$ ]] || fail "a broken unsaved entry: $line"
    rest=${rest#*$'\n'}
    text=${rest:0:n}
    if [ "${#text}" -ne "$n" ] || [ "${rest:n:1}" != $'\n' ]; then
      fail "the unsaved text is cut off"
    fi
    rest=${rest:n+1}
    { accepted note; echo 'note zero'; } | grep -aqF -- "$text" ||
      fail "the unsaved text is nothing that was typed: ${text:0:60}"
  done
}

# Every line a section, a key or blank, each ended by CR LF; no key seen before is lost.
checkSettings() {
  [ -e "$ini" ] || fail "the settings file is gone"
  [ "$(tail -c 2 "$ini" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the settings file is cut off"
  local bad
  bad=$(tr -d '\r' <"$ini" | LC_ALL=C grep -anvE '^(\[[^]]+\]|[^=[]+=.*|)$' | head -3 || true)
  [ -z "$bad" ] || fail "the settings file has broken lines: $bad"
  tr -d '\r' <"$ini" | awk '/^\[/ {s=$0} /=/ {print s "/" substr($0, 1, index($0, "=") - 1)}' |
    sort -u >"$work/keys.now"
  if [ -f "$work/seen/keys" ]; then
    lost=$(comm -23 "$work/seen/keys" "$work/keys.now" | head -3)
    [ -z "$lost" ] || fail "the settings file lost keys: $lost"
  fi
  mv "$work/keys.now" "$work/seen/keys"
  local name
  name=$(tr -d '\r' <"$ini" | awk '/^\[/ {s=$0} s=="[NAME_NAME]" && /^NAME=/ {print substr($0, 6)}')
  [ -z "$name" ] || accepted name | grep -aqxF -- "$name" ||
    fail "the name is $name, neither the old nor a new one"
  [ -z "$name" ] || printf '%s\n' "$name" >"$work/seen/name"
}

# Files of the home folder that are neither the program's own nor temporaries of a save.
strays() {
  (cd "$home" && find . -type f | sed 's|^\./||' | sort) |
    grep -vxF -f "$work/files" | grep -vE '(^|/)\.[^/]*\.lumika-[A-Za-z0-9]{6}$' || true
}

# --- One clean run makes the note and the files of a first state ---------------------------
start
(cd "$home" && find . -type f | sed 's|^\./||') >"$work/files"
printf '%s\n' LUMIKAP.INI PST1.INI UNSAVED.TXT DAY_MARK.DAT "DAY/$first.DAY" >>"$work/files"
clickIn 0 "$mx" "$my" 103 14 # the accessories panel
accessories_shown "$mx" "$((my - title))" || fail "the accessories did not show"
clickIn 0 "$mx" "$my" 108 106 # the composer
widened() { [ "$(xwininfo -id "$main" | awk '/Width:/ {print $NF}')" -gt 400 ]; }
eventually widened || fail "the composer did not open"
clickIn 0 "$mx" "$my" 220 40
xdotool type --delay 10 'note zero'
clickIn 0 "$mx" "$my" 409 116 # 付箋作成
waitFor "$note" 'note zero' || fail "the composer made no note"
waitFor "$ini" 'FOX_1=1' || fail "the composer did not keep the note open"
shot setup
printf '%s\n' 'note zero' >"$work/seen/note"
crash
checkSettings

# --- Rounds: start, save over and over, kill at a random moment, check -------------------
kinds=(Calendar Editor Settings)
for round in $(seq "$rounds"); do
  rm -f "$work"/tried.* "$work/ready"
  kind=${kinds[$((round % 3))]}
  start
  # In a process group of its own, so that it can be ended whole: a wait for a window runs in
  # a subshell of the driver's, which would go on clicking into the next round's program.
  set -m
  "drive$kind" >>"$work/log" 2>&1 &
  driver=$!
  set +m
  for _ in $(seq 600); do
    [ -e "$work/ready" ] && break
    sleep 0.1
  done
  [ -e "$work/ready" ] || fail "the window of the $kind round did not open"
  # Up to 4 s after the window opened: from before the first save to inside a run of them.
  ms=$((RANDOM % 4000))
  sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"
  shot "round$round"
  kill -9 "$pid" 2>/dev/null || fail "the program ended before it was killed"
  wait "$pid" 2>/dev/null || true
  stopDriver
  pid=""
  checkSchedule
  checkMarks
  checkNote
  checkUnsaved
  checkSettings
  echo "round $round ($kind): $(cat "$work"/tried.* 2>/dev/null | wc -l) saves asked for, files whole"
done

# --- A clean start: the files still read, nothing but temporaries is left over ------------
start
[ -n "$(waitWindow '付箋 1"')" ] || fail "the note did not come back"
left=$(strays)
[ -z "$left" ] || fail "files other than temporaries were left: $left"
temps=$( (cd "$home" && find . -type f -regextype posix-extended -regex '.*/\.[^/]*\.lumika-[A-Za-z0-9]{6}') | wc -l)
[ "$temps" -eq 0 ] || fail "$temps temporaries of cut-short saves were not cleared at the clean start"
stop
checkSchedule
checkMarks
checkNote
checkSettings
echo "ok: $rounds kills; unsaved typing found after $unsavedSeen of them;" \
  "no temporary left after the clean start"
