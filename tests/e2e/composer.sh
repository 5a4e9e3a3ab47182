# Sourced by end-to-end scripts: opens the note composer of the character window $1 through
# the menu (a drag to the top edge), its accessories and the composer icon, and waits until the
# composer has widened the window, the only time a click right of the character reaches it.
open_composer() { # main window
  open_menu || return 1
  menu_item 1
  accessories_shown || return 1
  click_control Image10 12 14
  widened() { [ "$(xwininfo -id "$1" | awk '/Width:/ {print $NF}')" -gt 400 ]; }
  eventually widened "$1"
}
