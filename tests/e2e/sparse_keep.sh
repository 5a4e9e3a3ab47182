#!/usr/bin/env bash
# The real binary under Xvfb with a real XDND drop: a 2 GiB sparse file of a few kilobytes,
# dropped from the shared-memory disk and kept, is copied into FILE_X on the home's disk with
# its holes: the kept file takes about the room the source took, not 2 GiB.
source "$(dirname "$0")/setup.sh"
lumika="$1"
drag_source="$2"
home_without_voice
shm=$(mktemp -d /dev/shm/lumika-e2e.XXXXXX)
# The shared-memory folder goes too, whatever the outcome; finish then judges as it would.
trap 'status=$?; rm -rf "$shm"; (exit "$status"); finish' EXIT
[ "$(stat -c %d "$shm")" != "$(stat -c %d "$LUMIKA_HOME")" ] ||
  fail "the home and /dev/shm are one disk: nothing to copy across"
source_file="$shm/sparse.bin"
truncate -s 2G "$source_file"
head -c 4096 /dev/urandom | dd of="$source_file" conv=notrunc status=none
head -c 4096 /dev/urandom | dd of="$source_file" bs=4096 seek=262144 conv=notrunc status=none
printf 'end' | dd of="$source_file" bs=1 seek=$((2 * 1024 * 1024 * 1024 - 3)) conv=notrunc \
  status=none
md5sum <"$source_file" >"$work/source.md5"
used=$(du -k "$source_file" | cut -f1)

on_fail() { import -window root "$work/fail.png" 2>/dev/null || true; }

launch_started
read -r mx my _ _ < <(client "$main")
my=$((my + title))

drag_onto "$drag_source" "$source_file" -- 620,420 500,350 300,200 $((mx + 70)),$((my + 70)) \
  $((mx + 60)),$((my + 60))

# The keep icon of the drop panel, then OK in its question.
click_control Image2 16 16 "$mx" $((my - title))
ask=$(window '^確認しまーす。') || fail "keeping was not offered"
xdotool windowfocus "$ask"
xdotool key Return

kept="$LUMIKA_HOME/FILE_X/sparse.bin"
moved() { [ -f "$kept" ] && [ ! -e "$source_file" ]; }
for _ in $(seq 600); do moved && break; sleep 0.1; done
moved || fail "the file was not kept (FILE_X: $(ls -la "$LUMIKA_HOME/FILE_X" 2>&1))"
[ "$(stat -c %s "$kept")" = $((2 * 1024 * 1024 * 1024)) ] || fail "the kept file's size changed"
md5sum <"$kept" | cmp -s - "$work/source.md5" || fail "the kept file's bytes changed"
taken=$(du -k "$kept" | cut -f1)
[ "$taken" -le $((used + 64)) ] || fail "the kept file takes $taken KiB, the source took $used KiB"
! xdotool search --onlyvisible --name '^注意' >/dev/null 2>&1 || fail "a message came with the keep"

stop
echo "ok"
