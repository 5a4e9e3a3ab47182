# Sourced by end-to-end scripts: waits until Lumika's greeting has been played. The program
# runs with SDL's disk audio driver writing to FILE; the sound device closes when the last clip
# ends, so the file stops growing then. Input given during the greeting would be swallowed by
# its blocking clips, so a script waits for this instead of sleeping a guess.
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
