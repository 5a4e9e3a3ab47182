#!/usr/bin/env bash
# The real binary under Xvfb at its first start on a home disk too small for its media (a
# 2 MiB disk of its own, mounted in a mount namespace, so the test needs the rights to make
# one and is skipped without them): it says once which media it could not copy and why, and
# starts with what is there. With LUMIKA_E2E_SHOTS set, the message is saved there.
source "$(dirname "$0")/setup.sh"
lumika="$1"
if ! unshare --mount --propagation private true 2>/dev/null; then
  echo "skipped: no mount namespace here"
  exit 77
fi
mkdir -p "$LUMIKA_HOME"

# As launch does, on a small disk mounted over the home first; the program keeps the pid.
case $lumika in /*) ;; */*) lumika=$PWD/$lumika ;; esac
(cd "$work" && exec unshare --mount --propagation private sh -c \
  'mount -t tmpfs -o size=2m lumika-home "$LUMIKA_HOME" && exec "$0"' "$lumika") >>"$log" 2>&1 &
pid=$!

notice=$(window '^注意$') || fail "nothing was said about the media that did not fit"
[ -z "${LUMIKA_E2E_SHOTS:-}" ] || import -window root "$LUMIKA_E2E_SHOTS/full_disk_notice.png"
home_seen="/proc/$pid/root$LUMIKA_HOME" # the small disk, as the program sees it
copied=$(find "$home_seen" -maxdepth 1 -type f -name '*.WAV' | wc -l)
[ "$copied" -gt 0 ] || fail "nothing was copied"
[ -z "$(find "$home_seen" -maxdepth 1 -name '.*lumika*')" ] || fail "a piece of a copy was left"
xdotool windowfocus "$notice"
xdotool key Escape
window_gone '^注意$' || fail "the message did not close"
window '^Lumika_S$' >/dev/null || fail "the character window did not appear"
[ "$(xdotool search --onlyvisible --name '^注意$' 2>/dev/null | wc -l)" -eq 0 ] ||
  fail "it was said twice"
stop
echo "ok"
