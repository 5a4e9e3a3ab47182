#!/usr/bin/env bash
# workspaces.sh PROGRAM WM: under the window manager WM (openbox or xfwm4) with four workspaces,
# she and a note kept above go with the user to every workspace, a break pop-up due while
# workspace 2 is shown opens there and stays there, and a full-screen terminal the user is at
# lies over her until it leaves full screen, when she is back above it where she was. The
# notes and the pop-ups stay out of the task list; she does not.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/window_managers.sh"
lumika="$1"
wm="$2"

# Her default place (105, 67 pixels), no voice and no announcement sound, the notes kept
# above, a break at 12:30 on a clock that starts at 12:29:20, and a note that was open.
mkdir -p "$LUMIKA_HOME"
printf '%s\r\n' '[pach]' TS8=0 TS4=0 TS14=0 'TC1(11)=1' 'TC1(21)=12:30' '[SETDATA]' SET_2=1 \
  '[FORMS1]' FOX_1=1 '[MOVEFORM_1]' TIME_1=X >"$LUMIKA_HOME/LUMIKAP.INI"
printf 'memo' >"$LUMIKA_HOME/PST1.INI"
her_x=105 her_y=67

start_window_manager "$wm"
wmctrl -n 4
four() { xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q '= 4$'; }
eventually four || fail "$wm did not take four workspaces"
on_fail() { xprop -root _NET_CURRENT_DESKTOP; stacking; }
# workspace N: shows workspace N (counted from 1) and waits until the manager says it is shown.
workspace() {
  wmctrl -s $(($1 - 1))
  shown() { xprop -root _NET_CURRENT_DESKTOP | grep -q "= $(($1 - 1))\$"; }
  eventually shown "$1" || fail "workspace $1 was not shown"
}
# viewable ID: the window is on the screen (mapped by the manager on the workspace shown).
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# states ID: the window's _NET_WM_STATE and _NET_WM_DESKTOP as the manager keeps them.
states() { xprop -id "$1" _NET_WM_STATE _NET_WM_DESKTOP; }
has() { states "$1" | grep -q "$2"; }
# On every workspace: its desktop is 0xFFFFFFFF, and it is sticky where the manager keeps that
# state (openbox tells it by the desktop alone).
every_workspace() {
  has "$1" '_NET_WM_DESKTOP(CARDINAL) = 4294967295' &&
    { ! xprop -root _NET_SUPPORTED | grep -q _NET_WM_STATE_STICKY || has "$1" _NET_WM_STATE_STICKY; }
}
off_task_list() { has "$1" '_NET_WM_STATE_SKIP_TASKBAR' && has "$1" '_NET_WM_STATE_SKIP_PAGER'; }
# The right end of her title strip, dark blue while she is active and grey while she is not,
# shows on the screen.
strip_x=$((her_x + 115)) strip_y=$((her_y + 3))
her_strip() { case $(pixel "$strip_x" "$strip_y") in '#000080' | '#808080') return 0 ;; esac; return 1; }

faked_clock 12:29:20
faked launch_shown
note=$(our_window '付箋 1') || fail "the note did not open"
eventually every_workspace "$main" || fail "she is not on every workspace: $(states "$main")"
eventually every_workspace "$note" || fail "the note is not on every workspace: $(states "$note")"
off_task_list "$main" && fail "she is left out of the task list: $(states "$main")"
eventually off_task_list "$note" || fail "the note is in the task list: $(states "$note")"

# The user goes to workspace 2 before the break is due; it opens there, before them.
workspace 2
[[ "$(faked_now)" < 12:30:00 ]] || fail "the start took until $(faked_now), past the break"
viewable "$main" || fail "she is not on workspace 2"
until_faked 12:30:00 || fail "the faked clock did not reach 12:30"
break_popup=$(our_window '★★★') || fail "the break pop-up did not open"
eventually viewable "$break_popup" || fail "the break pop-up did not show on workspace 2"
has "$break_popup" '_NET_WM_DESKTOP(CARDINAL) = 1$' ||
  fail "the break pop-up is not on workspace 2: $(states "$break_popup")"
off_task_list "$break_popup" || fail "the break pop-up is in the task list: $(states "$break_popup")"

# On workspace 3 she and the note are there, and the pop-up stayed behind on workspace 2.
workspace 3
eventually viewable "$main" || fail "she is not on workspace 3"
eventually viewable "$note" || fail "the note is not on workspace 3"
gone() { ! viewable "$break_popup"; }
eventually gone || fail "the break pop-up followed to workspace 3"
eventually her_strip || fail "she does not show on workspace 3: $(pixel "$strip_x" "$strip_y")"
import -window root "$work/workspace3.png"
states "$main" >"$work/states.txt"
states "$note" >>"$work/states.txt"

# A terminal over her, made full screen and active: it lies over her and the note, and she is
# hidden.
dark='#102030'
xterm -T fullscreen-term -bg "$dark" -geometry 60x20+40+40 -e sleep 1000 2>/dev/null &
term=$(window '^fullscreen-term$') || fail "the terminal did not open"
read -r her_left her_top _ _ < <(client "$main")
wmctrl -i -r "$term" -b add,fullscreen
wmctrl -i -a "$term"
full() { has "$term" _NET_WM_STATE_FULLSCREEN; }
eventually full || fail "the terminal did not go full screen: $(states "$term")"
eventually above "$term" "$main" || fail "the full-screen terminal lies under her"
eventually above "$term" "$note" || fail "the full-screen terminal lies under the note"
eventually pixel_is "$strip_x" "$strip_y" "$dark" ||
  fail "she shows over the full-screen terminal: $(pixel "$strip_x" "$strip_y")"
import -window root "$work/full_screen.png"

# It leaves full screen: she is back above it, where she was.
wmctrl -i -r "$term" -b remove,fullscreen
eventually above "$main" "$term" || fail "she did not come back above the terminal"
eventually her_strip || fail "she does not show again: $(pixel "$strip_x" "$strip_y")"
[ "$(client "$main" | cut -d' ' -f1-2)" = "$her_left $her_top" ] ||
  fail "she moved from $her_left $her_top to $(client "$main")"
has "$main" _NET_WM_STATE_ABOVE || fail "she is not kept above again: $(states "$main")"
import -window root "$work/after_full_screen.png"
if [ -n "${LUMIKA_E2E_LOGS:-}" ]; then
  mkdir -p "$LUMIKA_E2E_LOGS"
  for shot in workspace3 full_screen after_full_screen; do
    cp "$work/$shot.png" "$LUMIKA_E2E_LOGS/workspaces_${wm}_$shot.png"
  done
  cp "$work/states.txt" "$LUMIKA_E2E_LOGS/workspaces_${wm}_states.txt"
fi
stop
echo "ok"
