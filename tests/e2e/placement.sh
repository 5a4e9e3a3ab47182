#!/usr/bin/env bash
# The real binary on a 3840 × 1080 Xvfb screen: a saved place far right (FormLeft 45000 twips,
# beyond 16 bits) is kept; without a window manager a window saved off the right edge comes back
# with its title bar on the screen, and our message box opens in the middle of the screen, not
# at (0, 0); under openbox a window saved partly above and left of the screen comes back with its
# title bar on it. A place pulled onto the screen is not saved over the remembered one.
source "$(dirname "$0")/setup.sh"
lumika="$1"
mkdir "$LUMIKA_HOME"
ini="$LUMIKA_HOME/LUMIKAP.INI"

captioned() { # captioned CAPTION: our visible window whose _NET_WM_NAME is exactly CAPTION
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$(xprop -id "$id" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$1\"" ] &&
      echo "$id" && return 0
  done
  return 0
}
waitWindow() {
  for _ in $(seq 300); do
    [ -n "$(captioned "$1")" ] && return 0
    sleep 0.1
  done
  fail "$1 did not appear"
}
placeAt() { printf '[pach]\r\nTS8=0\r\nTS4=0\r\n[Sample_FormPos]\r\nFormLeft=%s\r\nFormTop=%s\r\n' "$1" "$2" >"$ini"; }
frameOf() { # frameOf ID -> "x y" of the outer frame: the client less the frame's extents (none
  # for the character window, which draws its own title bar)
  local cx cy
  read -r cx cy < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' |
    awk -v cx="$cx" -v cy="$cy" '{print cx - $3, cy - $5}'
}

# A first start seeds the home.
launch; waitWindow Lumika_S; wait_started; stop

placeAt 45000 1005
launch; waitWindow Lumika_S; wait_started
read -r x y < <(xdotool getwindowgeometry --shell "$(captioned Lumika_S)" | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}')
[ "$x" -eq 3000 ] || fail "FormLeft 45000 gave x = $x, not 3000"
stop
grep -q '^FormLeft=45000' "$ini" || fail "FormLeft became $(grep FormLeft "$ini")"

placeAt $((3830 * 15)) 1005 # its title bar mostly off the right edge
launch; waitWindow Lumika_S; wait_started
read -r x y < <(xdotool getwindowgeometry --shell "$(captioned Lumika_S)" | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}')
[ $((x + 121)) -eq 3840 ] || fail "the title bar is not just on the screen (x = $x)"
stop
grep -q "^FormLeft=$((3830 * 15))" "$ini" || fail "the pulled place was saved: $(grep FormLeft "$ini")"

# A home that cannot be made gives the "cannot write settings" box at start.
launch --home=/proc/lumika-home
waitWindow 注意
read -r x y w h < <(xdotool getwindowgeometry --shell "$(captioned 注意)" |
  awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}')
cx=$((x + w / 2)) cy=$((y + h / 2))
[ $((cx - 1920)) -ge -20 ] && [ $((cx - 1920)) -le 20 ] && [ $((cy - 540)) -ge -20 ] &&
  [ $((cy - 540)) -le 20 ] || fail "the message box is at $x,$y (${w}x$h), not in the middle"
stop

window_manager
placeAt -3000 -3000
launch; waitWindow Lumika_S; wait_started
read -r fx fy < <(frameOf "$(captioned Lumika_S)")
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] || fail "the title bar is off the screen (frame at $fx,$fy)"
stop
grep -q '^FormLeft=-3000' "$ini" || fail "the pulled place was saved: $(grep FormLeft "$ini")"
echo "ok"
