#!/usr/bin/env bash
# The real binary under Xvfb at its first start, killed with -9 while her media are copied into
# the empty home behind her window, at moments from the first copy to the last: every medium the
# home then holds under its own name is whole, and the next start copies the rest, plays the
# greeting and leaves no temporary behind.
source "$(dirname "$0")/setup.sh"
lumika="$1"
audio_on_disk
bin=$(cd "$(dirname "$lumika")" && pwd)
media="$bin/../share/lumika"
[ -f "$media/UFUT.WAV" ] || media="$bin"
[ -f "$media/UFUT.WAV" ] || fail "no media beside the program"
total=$(find "$media/" -maxdepth 1 -type f | wc -l)

# The media the home holds under their own names, each checked whole.
whole_media() {
  local f name n=0
  for f in "$LUMIKA_HOME"/*; do
    name=${f##*/}
    [ -f "$media/$name" ] || continue
    cmp -s "$f" "$media/$name" || fail "$name is not whole after the kill"
    n=$((n + 1))
  done
  echo "$n"
}

# Killed as soon as the home holds some of them (1 to all), looked at without pause: the copy
# takes a few milliseconds on a quiet machine.
holds() {
  local deadline=$((SECONDS + 30)) files
  shopt -s nullglob
  while [ "$SECONDS" -lt "$deadline" ]; do
    files=("$LUMIKA_HOME"/*)
    [ "${#files[@]}" -lt "$1" ] || return 0
  done
  return 1
}
for count in 1 10 40 80 120 160 200 "$total"; do
  rm -rf "$LUMIKA_HOME"
  launch
  holds "$count" || fail "the home never held $count files"
  crash
  echo "killed at $count files: $(whole_media) of $total media there, each whole"
done

launch_started
[ "$(whole_media)" -eq "$total" ] || fail "the next start did not copy every medium"
[ -z "$(find "$LUMIKA_HOME" -name '.*.lumika-*')" ] || fail "a temporary was left behind"
[ -s "$work/audio.raw" ] || fail "the greeting played no sound"
stop
echo "ok"
