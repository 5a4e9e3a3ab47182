#!/usr/bin/env bash
# opened_above_her.sh PROGRAM [WM]: under the window manager WM (openbox unless given; xfwm4
# too), the windows the user opens from the character window, which stays on top, open above
# her even where they overlap her, in the middle of the screen where she stands: the settings
# dialog (a right click on her), the tarot, the calculator and the calendar (from the
# accessories panel), the alarm time box (a right click on her clock text) and the function
# explanation (a right click on the panel button). A click on her leaves every one of them
# above her.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/window_managers.sh"
lumika="$1"
wm="${2:-openbox}"
start_window_manager "$wm"
mkdir "$LUMIKA_HOME"
# In the middle of the 1024 × 768 screen, without the voice.
printf '[pach]\r\nTS8=0\r\nTS4=0\r\n[Sample_FormPos]\r\nFormLeft=6750\r\nFormTop=4500\r\n' \
  >"$LUMIKA_HOME/LUMIKAP.INI"
x=450 y=300
on_fail() { stacking; }

launch_started
# opened NAME PATTERN: the window whose name begins with PATTERN opened above her.
opened() {
  local id
  id=$(our_window "$2") || fail "the $1 did not open"
  eventually above "$id" "$main" || fail "the $1 opened under the character window"
  echo "$id"
}

xdotool mousemove $((x + 60)) $((y + title + 60)) click 3
settings=$(opened "settings dialog" 'サービス設定')
wmctrl -i -c "$settings"
window_gone '^サービス設定$' || fail "the settings dialog did not close"

# The accessories panel, from the menu that a drag from her face to the top edge opens.
open_menu "$x" "$y" || fail "the menu did not open"
menu_item 1 "$x" "$y" # 1_ｱｸｾｻﾘｰ
accessories_shown "$x" "$y" || fail "the accessories did not show"
click_control Image26 16 7 "$x" "$y"
tarot=$(opened tarot 'タロット')
wmctrl -i -c "$tarot" # it lies over her icons
window_gone 'タロット' || fail "the tarot did not close"
click_control Image11 16 16 "$x" "$y"
calculator=$(opened calculator 'Lumika  電卓')
click_control Image15 16 16 "$x" "$y"
calendar=$(opened calendar 'スケジュールカレンダー')
xdotool mousemove $((x + 20)) $((y + 8 + title)) click 3 # her clock text
box=$(opened "alarm time box" 'アラーム')

# A click on her face raises her in the window manager's order; they all go back over her.
xdotool mousemove $((x + 30)) $((y + title + 60)) click 1
sleep 1
for w in "$calculator" "$calendar" "$box"; do
  eventually above "$w" "$main" || fail "window $w stayed under her after a click on her"
done
import -window root "$work/opened.png"
xdotool key Escape # the box goes, the others stay
window_gone '^アラーム' 50 || fail "the alarm time box did not close"
click_control Image4 16 17 "$x" "$y" 3 # the panel button
opened "function explanation" '機能説明' >/dev/null
[ -z "${LUMIKA_E2E_LOGS:-}" ] || cp "$work/opened.png" "$LUMIKA_E2E_LOGS/opened_above_her_$wm.png"
stop
echo "ok"
