# Sourced by end-to-end scripts: waits until Lumika's greeting has been played. The program
# runs with SDL's disk audio driver writing to FILE; the sound device closes when the last clip
# ends, so the file stops growing then. A script that must not give input while her clips play
# waits for this instead of sleeping a guess. quiet_clip makes a clip of a chosen length.
wait_greeting_over() { # FILE
  local size=-1 same=0
  for _ in $(seq 240); do
    local now
    now=$(stat -c %s "$1" 2>/dev/null || echo 0)
    if [ "$now" -gt 0 ] && [ "$now" = "$size" ]; then
      same=$((same + 1))
      [ "$same" -ge 4 ] && return 0
    else
      same=0
    fi
    size=$now
    sleep 0.25
  done
  return 0 # a greeting still sounding after a minute: go on, the script's own checks will tell
}

quiet_clip() { # FILE SECONDS: a quiet tone of that length
  python3 - "$1" "$2" <<'PY'
import math, struct, sys, wave
rate, secs = 22050, float(sys.argv[2])
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(rate)
    w.writeframes(b"".join(struct.pack("<h", int(800 * math.sin(i * 0.05)))
                           for i in range(int(rate * secs))))
PY
}
