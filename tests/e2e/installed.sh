#!/usr/bin/env bash
# An installation into a temporary prefix, as `cmake --install` lays it out: every file where
# the desktop looks for it, the menu entry and the AppStream file valid, the menu entry naming
# the installed program by its path (quoted where the path needs it), and the installed program
# started by the menu entry's command, its folder not on PATH, with a fresh home: its home is
# seeded from the installed media and the launcher row shows the buttons of the control library,
# found through the program's RUNPATH.
# Run under Xvfb: installed.sh BUILD_DIR [CMAKE]
source "$(dirname "$0")/setup.sh"
build="$1" cmake="${2:-cmake}"

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for f in bin/lumika share/applications/lumika.desktop \
         share/metainfo/io.github.lumika.Lumika.metainfo.xml share/man/man1/lumika.1.gz \
         share/lumika/UFUT.WAV share/lumika/FRAMES.BMP share/lumika/LUMIKA.PNG; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/lumika" ] || fail "bin/lumika cannot be run"
[ ! -e "$prefix/bin/liblaunch.so" ] || fail "liblaunch.so lies beside the program"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/lumika.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size} icon has the wrong size"
done
# The library folder of the program's own (lib/lumika, or lib/<architecture>/lumika under /usr).
libdir=$(readelf -d "$prefix/bin/lumika" | sed -n 's/.*RUNPATH.*\[\$ORIGIN\/\(.*\)\]$/\1/p')
case $libdir in ../lib/lumika | ../lib/*/lumika) ;; *) fail "the program's RUNPATH names no private library folder (${libdir:-none})" ;; esac
[ -f "$prefix/bin/$libdir/liblaunch.so" ] || fail "liblaunch.so is not in $libdir"
zcat "$prefix/share/man/man1/lumika.1.gz" | grep -q '^\.TH LUMIKA 1' || fail "the manual page has no title"

entry="$prefix/share/applications/lumika.desktop"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
grep -qx "TryExec=$prefix/bin/lumika" "$entry" || fail "the menu entry's TryExec is not the installed program"
command=$(sed -n 's/^Exec=//p' "$entry")
[ "$command" = "$prefix/bin/lumika" ] || fail "the menu entry starts '$command', not the installed program"
# A prefix with a blank in it: the command is quoted as the entry format wants.
spaced="$work/my apps"
"$cmake" --install "$build" --prefix "$spaced" >/dev/null
desktop-file-validate "$spaced/share/applications/lumika.desktop" || fail "the menu entry under '$spaced' is not valid"
grep -qx "Exec=\"$spaced/bin/lumika\"" "$spaced/share/applications/lumika.desktop" ||
  fail "the menu entry under '$spaced' does not quote the program: $(grep '^Exec=' "$spaced/share/applications/lumika.desktop")"
rm -rf "$spaced"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.lumika.Lumika.metainfo.xml" >"$work/as.log" ||
  { cat "$work/as.log"; fail "the AppStream file is not valid"; }

# The installed program with a fresh home of the default kind: ~/.local/share/lumika.
export HOME="$work/user"
unset LUMIKA_HOME XDG_DATA_HOME XDG_CONFIG_HOME LD_LIBRARY_PATH
mkdir -p "$HOME"
audio_on_disk

# Started as the desktop starts the menu entry (the prefix is not on PATH).
lumika="$command"
launch_shown
# Her window comes first; the media follow during the greeting.
eventually cmp -s "$prefix/share/lumika/UFUT.WAV" "$HOME/.local/share/lumika/UFUT.WAV" ||
  fail "the home was not seeded from the installed media"
wait_started

# The panel button twice: the accessories, then the launcher row along the bottom edge, five
# buttons of 24 pixels with black edges between their white faces.
shows() { control_point "$1" "$2" 12 && [ "$(pixel "$px" "$py")" = "$3" ]; } # NAME DX COLOUR
row_shown() {
  shows LaunchBtn2 0 "#000000" && shows LaunchBtn3 0 "#000000" &&
    shows LaunchBtn1 12 "#FFFFFF" && shows LaunchBtn2 12 "#FFFFFF"
}
# Each click turns the panel one step along its chain; each step changes the lower part of the
# character box, where the row comes.
for _ in $(seq 6); do
  row_shown && break
  control_point Image4 18 13
  changes 0 $((90 + title)) 121 39 xdotool mousemove "$px" "$py" click 1 || true
done
row_shown || { import -window root "$work/row.png"; fail "the launcher row shows no buttons"; }

# Resting on a button brings up the library's own tool-tip window.
control_point LaunchBtn1 12 12
xdotool mousemove "$px" "$py"
for _ in $(seq 300); do
  xwininfo -root -tree | grep -qi '"lumika": ("lumika" "lumika")  [0-9]*x16+' && break
  sleep 0.1
done
xwininfo -root -tree | grep -qi '"lumika": ("lumika" "lumika")  [0-9]*x16+' ||
  fail "resting on a launch button shows no tip"

stop
grep -q '^FormLeft=' "$HOME/.local/share/lumika/LUMIKAP.INI" || fail "the settings were not saved"
echo "ok"
