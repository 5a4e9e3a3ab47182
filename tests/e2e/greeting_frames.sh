#!/usr/bin/env bash
# The real binary under Xvfb without a window manager: the greeting's frames are on screen while
# their clips play. The home gets a 2-second "UFUT.WAV" and a 3-second "OHISASI.WAV"; the screen
# is photographed every 50 ms from the start until the start-up is over, and each picture is
# matched against the frame strip.
# Frame 2 must be seen during the first clip, and frame 16 well before the second clip has ended
# (a window that is not redrawn during a clip shows frame 16 only 4 s after frame 0).
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/greeting.sh"
lumika="$1"
strip="$(dirname "$lumika")/../share/lumika/FRAMES.BMP"
audio_on_disk paced # plays at its real pace
mkdir -p "$LUMIKA_HOME" "$work/shots"

since() { awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN {printf "%.3f", n - s}'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a < b)}'; }

quiet_clip "$LUMIKA_HOME/UFUT.WAV" 2
quiet_clip "$LUMIKA_HOME/OHISASI.WAV" 3

start=$(date +%s.%N)
launch
i=0
: >"$work/times"
while ! said '^lumika\.start: started$' && below "$(since)" 120; do
  n=$(printf '%03d' $i)
  t=$(since)
  if import -window root -crop 121x129+0+"$title" +repage "$work/shots/$n.png" 2>/dev/null; then
    echo "$n $t" >>"$work/times"
  fi
  i=$((i + 1))
  sleep 0.05
done
stop

python3 "$e2e_dir/frame_of.py" "$strip" "$work"/shots/*.png | awk '{print $2}' >"$work/frames"
paste -d' ' "$work/times" "$work/frames" >"$work/seen"
echo "time frame:"
awk '{printf "%.2f:%s ", $2, $3} END {print ""}' "$work/seen"

grep -q ' 2$' "$work/seen" || fail "frame 2 was never on screen during UFUT.WAV"
t0=$(awk '$3 == 0 {print $2; exit}' "$work/seen")
t16=$(awk '$3 == 16 {print $2; exit}' "$work/seen")
[ -n "$t0" ] || fail "frame 0 was never seen"
[ -n "$t16" ] || fail "frame 16 was never seen"
last2=$(awk '$3 == 2 {t = $2} END {print t}' "$work/seen")
below "$last2" "$t0" || fail "frame 2 came back after frame 0"
# Frame 0 stays 1 s, then OHISASI.WAV plays 3 s with frame 16.
below "$t16" "$(awk -v t="$t0" 'BEGIN {print t + 2.5}')" ||
  fail "frame 16 appeared at $t16 s, frame 0 at $t0 s: not while OHISASI.WAV played"
echo "ok"
