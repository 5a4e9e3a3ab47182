#!/usr/bin/env bash
# popups_above_her.sh PROGRAM WM: under the window manager WM (openbox or xfwm4), the four
# pop-ups lie above the character window, who stays on top, where they overlap her at her
# default place: the break, weekly and annual calls of 12:30 open from her timer on a clock
# faked to today at 12:29:50, the alarm from the time box of her clock text. Each is checked in
# the window manager's stacking order and on the screen, where its colour shows over her.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/window_managers.sh"
lumika="$1"
wm="$2"
today=$(date +%F)

# Her default place (1575, 1005 twips: 105, 67 pixels), no voice and no announcement sound;
# a break, a weekly call for every day and an annual call for today, all at 12:30.
mkdir -p "$LUMIKA_HOME"
printf '%s\r\n' '[pach]' TS8=0 TS4=0 TS14=0 'TC1(11)=1' 'TC1(21)=12:30' \
  'TC2(11)=1' 'TC2(21)=12:30' 'TC2(31)=weekly' 'TC2(41)=8' \
  'TC3(11)=1' "TC3(21)=$today" 'TC3(31)=12:30' 'TC3(41)=annual' >"$LUMIKA_HOME/LUMIKAP.INI"
her_x=105 her_y=67

start_window_manager "$wm"
on_fail() { stacking; }
faked_clock 12:29:50
faked launch_shown

# popup LEFT TOP: the shown pop-up whose frame stands at (LEFT, TOP), waiting up to 30 s.
popup() {
  local id _
  for _ in $(seq 300); do
    for id in $(windows '★★★'); do
      read -r x y _ _ < <(client "$id")
      [ "$x" = "$1" ] && [ "$y" = "$2" ] && echo "$id" && return 0
    done
    sleep 0.1
  done
  return 1
}
# over_her NAME ID X Y COLOUR: the pop-up lies above her in the stacking order, and the screen
# shows COLOUR at (X, Y), a point of its background.
over_her() {
  eventually above "$2" "$main" || fail "$1 lies under the character window"
  [ -z "${3:-}" ] || eventually pixel_is "$3" "$4" "$5" ||
    fail "$1 does not show over her at ($3, $4): $(pixel "$3" "$4")"
}

# The calls open at 12:30, about ten seconds from the start (Form4, Form5, Form6 places).
break_popup=$(popup 179 109) || fail "the break pop-up did not open"
weekly=$(popup 112 176) || fail "the weekly call did not open"
annual=$(popup 44 242) || fail "the annual call did not open"
over_her "the break pop-up" "$break_popup" 183 139 "#FFFF00"
over_her "the weekly call" "$weekly" 116 198 "#00FF00"
over_her "the annual call" "$annual"
import -window root "$work/calls.png"

# A right click on her clock text asks for the alarm time; the minute offered is now, so the
# alarm rings at once (Form3's place).
xdotool mousemove $((her_x + 20)) $((her_y + title + 8)) click 3
box=$(our_window 'アラーム') || fail "the alarm time box did not open"
eventually above "$box" "$main" || fail "the alarm time box lies under the character window"
xdotool key Return
alarm=$(popup 244 43) || fail "the alarm pop-up did not open"
over_her "the alarm pop-up" "$alarm"

# A click on her raises her in the window manager's order; the pop-ups go back over her.
xdotool mousemove $((her_x + 15)) $((her_y + title + 30)) click 1
sleep 1
for p in "$alarm" "$break_popup" "$weekly" "$annual"; do
  eventually above "$p" "$main" || fail "a pop-up stayed under her after a click on her"
done
import -window root "$work/all.png"
over_her "the break pop-up" "$break_popup" 183 139 "#FFFF00"
over_her "the weekly call" "$weekly" 116 198 "#00FF00"
[ -z "${LUMIKA_E2E_LOGS:-}" ] || cp "$work/calls.png" "$work/all.png" "$LUMIKA_E2E_LOGS/"
stop
echo "ok"
