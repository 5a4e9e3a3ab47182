#!/usr/bin/env bash
# Her home folder removed while she runs: at her end (SIGTERM, as the session ends her) she
# makes it again with her settings in it and says on stderr what could not come back.
source "$(dirname "$0")/setup.sh"
lumika="$1"

launch_started
rm -rf "$LUMIKA_HOME"
stop
ini="$LUMIKA_HOME/LUMIKAP.INI"
[ -f "$ini" ] || fail "the settings file was not made again"
grep -aq '^FormLeft=' "$ini" || fail "the settings file holds no window place"
grep -aq '^NAME=' "$ini" || fail "the settings file holds no options"
said "^ホームフォルダー $LUMIKA_HOME/ が消えていたため作り直して設定を保存しました。" ||
  fail "nothing was said of the lost home"
echo "ok"
