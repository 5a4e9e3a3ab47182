#!/usr/bin/env bash
# The tray icon in a real system tray (trayer) under Xvfb: it docks there, its menu hides the
# character, a click on the icon brings her back, and the menu's quit ends Lumika with the saves
# of a closed main window. Run under Xvfb: tray.sh LUMIKA
source "$(dirname "$0")/setup.sh"
lumika="$1"
audio_on_disk

trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel --height 32 \
  >"$work/trayer.log" 2>&1 &
# The tray is there once it owns the tray selection, just after its panel appears.
eventually python3 "$e2e_dir/selection_owned.py" _NET_SYSTEM_TRAY_S0 ||
  fail "the tray did not start: $(cat "$work/trayer.log")"

launch_started

# The icon docks in the tray: a window of Lumika's inside the panel. Its line ends in its size
# and its place on the screen: "22x30+0+0  +1001+737".
docked() {
  xwininfo -root -tree | sed -n '/("panel" "trayer")/,/("trayer" "Trayer")/p' |
    grep -i '"lumika": ("lumika" "lumika")' | awk '{print $(NF-1), $NF}'
}
icon=
for _ in $(seq 300); do icon=$(docked) && [ -n "$icon" ] && break; sleep 0.1; done
[ -n "$icon" ] || { xwininfo -root -tree >&2; fail "the icon did not dock in the tray"; }
read -r w h x y < <(echo "$icon" | sed 's/^\([0-9]*\)x\([0-9]*\)[^ ]* +\([0-9]*\)+\([0-9]*\)$/\1 \2 \3 \4/')
cx=$((x + w / 2)) cy=$((y + h / 2))

map_state() { xwininfo -id "$main" | sed -n 's/.*Map State: //p'; }
# Opens the menu and prints its geometry: X Y WIDTH HEIGHT.
open_menu() {
  local before after
  before=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | sort)
  xdotool mousemove "$cx" "$cy" click 3
  for _ in $(seq 300); do
    after=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | sort)
    for id in $(comm -13 <(echo "$before") <(echo "$after")); do
      if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
        xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
          /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
        return
      fi
    done
    sleep 0.1
  done
  fail "the tray menu did not open"
}

read -r mx my mw mh < <(open_menu)
xdotool mousemove $((mx + mw / 2)) $((my + 12)) click 1 # the first entry: hide her
for _ in $(seq 300); do [ "$(map_state)" = IsUnMapped ] && break; sleep 0.1; done
[ "$(map_state)" = IsUnMapped ] || fail "the menu's first entry did not hide the character"

xdotool mousemove "$cx" "$cy" click 1 # a click on the icon: she is back
for _ in $(seq 300); do [ "$(map_state)" = IsViewable ] && break; sleep 0.1; done
[ "$(map_state)" = IsViewable ] || fail "a click on the icon did not show the character"

read -r mx my mw mh < <(open_menu)
xdotool mousemove $((mx + mw / 2)) $((my + mh - 12)) click 1 # the last entry: quit
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "quitting from the menu did not end Lumika"
wait "$pid" || fail "exit status $?"
pid=
grep -q '^FormLeft=' "$LUMIKA_HOME/LUMIKAP.INI" || fail "quitting did not save the settings"
echo "ok"
