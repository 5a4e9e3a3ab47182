#!/usr/bin/env bash
# Under openbox the windows the user opens from the character window, which stays on top, open
# above her even where they overlap her: the settings dialog (a right click on her) and the
# tarot (from the accessories panel), both in the middle of the screen where she stands.
source "$(dirname "$0")/setup.sh"
lumika="$1"
window_manager
mkdir "$LUMIKA_HOME"
# In the middle of the 1024 × 768 screen, without the voice.
printf '[pach]\r\nTS8=0\r\nTS4=0\r\n[Sample_FormPos]\r\nFormLeft=6750\r\nFormTop=4500\r\n' \
  >"$LUMIKA_HOME/LUMIKAP.INI"
x=450 y=300

stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr -d ',' | tr ' ' '\n' | grep .; }
# above ID: the window lies above the character window in the window manager's stacking order.
above() {
  local order her it
  order=$(stacking)
  her=$(grep -nix "$(printf '0x%x' "$main")" <<<"$order" | cut -d: -f1)
  it=$(grep -nix "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)
  [ -n "$her" ] && [ -n "$it" ] && [ "$it" -gt "$her" ]
}
on_fail() { stacking; }

launch_started

xdotool mousemove $((x + 60)) $((y + title + 60)) click 3
settings=$(window '^サービス設定$') || fail "a right click did not open the settings dialog"
eventually above "$settings" || fail "the settings dialog opened under the character window"
wmctrl -i -c "$settings"
window_gone '^サービス設定$' 50 || fail "the settings dialog did not close"

open_menu "$x" "$y" || fail "the menu did not open"
xdotool mousemove $((x + 30)) $((y + 28 + title)) click 1 # 1_ｱｸｾｻﾘｰ
accessories_shown "$x" "$y" || fail "the accessories panel did not open"
xdotool mousemove $((x + 76)) $((y + 10 + title)) click 1
tarot=$(window 'タロット') || fail "the tarot did not open"
eventually above "$tarot" || fail "the tarot opened under the character window"
stop
echo "ok"
