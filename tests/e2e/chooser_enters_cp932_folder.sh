#!/usr/bin/env bash
# The real binary under Xvfb: the composer's file chooser enters a folder whose name is CP932
# bytes (表示, 95 5C 8E A6: not UTF-8, and its first character ends in "\"), lists the CP932-named
# file in it readably, and the chosen path reaches LUMIKAP.INI as the same bytes (behind the
# UTF-8 mark, which says "take the bytes as they stand"), also after a restart.
# With LUMIKA_E2E_SHOTS set, the chooser inside the folder is saved there as a picture.
source "$(dirname "$0")/setup.sh"
source "$e2e_dir/composer.sh"
lumika="$1"
export HOME="$work/user" # the chooser's first place
home_without_voice
folder="$HOME/$(printf '\x95\x5C\x8E\xA6')"
mkdir -p "$folder"
file="$folder/$(printf '\x83\x81\x83\x82').WAV" # メモ.WAV
echo x >"$file"

stored() { # MOVEFORM_1's FILE_1 line, as hex
  sed -n '/^\[MOVEFORM_1\]/,/^\[/p' "$LUMIKA_HOME/LUMIKAP.INI" | grep -a '^FILE_1=' | od -An -tx1 | tr -d " \n"
}

launch_started
# The composer, then its 選択.
open_composer "$main" || fail "the composer did not open"
xdotool mousemove 344 $((116 + title)) click 1
chooser=$(window '^実行したいﾌｧｲﾙを選んでね。') || fail "the chooser did not open"
eval "$(xdotool getwindowgeometry --shell "$chooser")"
Y=$((Y + title)) # below its title bar
folders=($((X + 10)) $((Y + 45)) 140 105) files=($((X + 163)) $((Y + 45)) 136 145)
settled "${folders[@]}" # its activation reads the lists afresh: let that pass first
# The folder list opens on the home folder, its only subfolder below it: go down and enter.
changes "${folders[@]}" xdotool mousemove $((X + 80)) $((Y + 103)) click 1 ||
  fail "a click did not choose the home folder"
changes "${folders[@]}" xdotool key Down || fail "Down did not choose the subfolder"
changes "${files[@]}" xdotool key Return || fail "Return did not enter the subfolder"
[ -z "${LUMIKA_E2E_SHOTS:-}" ] ||
  import -window root -crop 380x220+$X+$((Y - title)) "$LUMIKA_E2E_SHOTS/chooser_enters_cp932_folder.png"
changes "${files[@]}" xdotool mousemove $((X + 200)) $((Y + 53)) click 1 || # the file
  fail "a click did not choose the file"
xdotool mousemove $((X + 336)) $((Y + 128)) click 1 # OK
# The chooser goes; the click into the composer must not meet it.
window_gone '^実行したいﾌｧｲﾙを選んでね。' 100 || fail "OK did not close the chooser"
xdotool mousemove 250 $((40 + title)) click 1
xdotool type --delay 100 'abc'
xdotool mousemove 410 $((116 + title)) click 1 # 付箋作成
eventually test -s "$LUMIKA_HOME/PST1.INI" || fail "付箋作成 wrote no note"

expected=$(printf 'FILE_1=\xEF\xBB\xBF%s\r\n' "$file" | od -An -tx1 | tr -d " \n")
[ "$(stored)" = "$expected" ] || fail "the chosen path was stored as $(stored)"
stop

launch_started
stop
[ "$(stored)" = "$expected" ] || fail "the path changed over a restart: $(stored)"
echo "ok"
