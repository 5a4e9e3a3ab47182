# Sourced by end-to-end scripts: opens the note composer of the character window $1 through
# the menu (a drag to the top edge), its accessories and the composer icon, and waits until the
# composer has widened the window, the only time a click right of the character reaches it.
open_composer() { # main window
  xdotool mousemove 60 $((60 + title)) mousedown 1 mousemove 60 $((30 + title)) mousemove 60 "$title" mouseup 1
  sleep 0.5
  xdotool mousemove 30 $((28 + title)) click 1
  sleep 0.5
  xdotool mousemove 108 $((110 + title)) click 1
  for _ in $(seq 100); do
    [ "$(xwininfo -id "$1" | awk '/Width:/ {print $NF}')" -gt 400 ] && return 0
    sleep 0.1
  done
  return 1
}
