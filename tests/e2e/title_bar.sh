# Sourced by end-to-end scripts. The character window (and today's schedule) carry the title
# bar Lumika draws itself, DrawnTitleBar::Height pixels high: a point of the character box lies
# that much lower on the screen than its place in the box.
title=18
