#!/usr/bin/env bash
# The real binary under limits of its resources (address space, open files) and without a
# display: at each it either runs or ends by itself with a message on stderr; it ends within
# 10 s of a SIGTERM; it never ends by a signal (nor leaves a core), and it never leaves its
# single-instance lock or socket behind.
source "$(dirname "$0")/setup.sh"
lumika="$1"
case $lumika in /*) ;; *) lumika=$PWD/$lumika ;; esac
ulimit -c unlimited 2>/dev/null || true # a core, were one dumped, would be found

limits=()
if ldd "$lumika" | grep -q libasan; then
  # The sanitizers need resources of their own (terabytes of address space, descriptors for
  # their probes of memory) and report falsely without them: only the missing display here.
  echo "a sanitizer build: no limits of address space or descriptors"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" # how it ends counts here
else
  for n in 8 12 16 24 64; do limits+=("ulimit -n $n"); done
  for kb in 90000 100000 110000 120000 130000 140000 150000 175000 200000; do
    limits+=("ulimit -v $kb")
  done
fi
limits+=("unset DISPLAY WAYLAND_DISPLAY")

# shown PID: its character window is on the screen.
shown() { xdotool search --onlyvisible --pid "$1" --name '^Lumika_S$' >/dev/null 2>&1; }

n=0
for limit in "${limits[@]}"; do
  n=$((n + 1))
  dir="$work/case$n"
  mkdir -p "$dir/home" && mkdir -m 700 "$dir/run"
  out="$dir/output"
  (
    export XDG_RUNTIME_DIR="$dir/run" LUMIKA_HOME="$dir/home"
    cd "$dir"
    eval "$limit"
    exec "$lumika"
  ) >"$out" 2>&1 &
  p=$!
  # It ends by itself, or it runs: its window shows (30 s at most, a loaded machine).
  for _ in $(seq 300); do
    kill -0 "$p" 2>/dev/null || break
    shown "$p" && break
    sleep 0.1
  done
  if kill -0 "$p" 2>/dev/null; then
    ran=yes
    sleep 3 # a few seconds of her greeting and its frames: painting, sound, the buses
    # At a limit met only after her first frame (the drawing threads) she ends by herself.
    kill -TERM "$p" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$p" 2>/dev/null; then
      kill -9 "$p"
      wait "$p" 2>/dev/null || true
      fail "$limit: still running 10 s after SIGTERM: $(tail -n 5 "$out")"
    fi
  else
    ran=no
  fi
  status=0
  wait "$p" || status=$?
  said=$( (grep -av '^CRITICAL' "$out" || true) | tail -n 3 | tr '\n' ' ')
  [ "$status" -lt 128 ] || fail "$limit: ended by signal $((status - 128)): $said"
  [ -z "$(find "$dir" -maxdepth 1 -name 'core*' -print -quit)" ] || fail "$limit: a core was dumped"
  flock -n "$dir/run/lumika.lock" true 2>/dev/null || [ ! -e "$dir/run/lumika.lock" ] ||
    fail "$limit: the lock is still held: $said"
  [ ! -e "$dir/run/lumika.socket" ] || fail "$limit: the socket was left behind: $said"
  if [ "$status" -ne 0 ]; then
    # Its own word, or the loader's when the program could not even be mapped.
    grep -aqE 'Lumika は続けられないため終了します。|error while loading shared libraries' "$out" ||
      fail "$limit: ended with status $status without saying why: $said"
  fi
  echo "$limit: ran $ran, status $status${said:+ — $said}"
done
echo "ok"
