#pragma once
// Starting Lumika at login: the desktop's autostart entry (XDG Autostart) that the settings
// dialog's "ログイン時に起動" writes and removes. The file itself is the truth: the user or the
// desktop's own settings may remove or disable it at any time.

#include "core/result.h"

#include <string>

namespace lumika {

// "<config>/autostart/lumika.desktop", where <config> is $XDG_CONFIG_HOME when it is an
// absolute path, else $HOME/.config; empty when neither is known. Either may be null.
std::string AutostartEntryPath(const char* xdgConfigHome, const char* home);
// The same from this process's environment.
std::string AutostartEntryPathFromEnvironment();

// The entry that starts `program` (an absolute path) at login, and only while it is there.
std::string AutostartEntryText(const std::string& program);

// Is the entry there and not switched off (Hidden=true, X-GNOME-Autostart-enabled=false)?
bool StartsAtLogin(const std::string& entryPath);

// Writes the entry for `program` (its folder made when missing, the file replaced whole) or
// removes it; removing an entry that is not there succeeds.
Status SetStartAtLogin(const std::string& entryPath, const std::string& program, bool on);

// Told when the entry cannot be written or removed.
std::string StartAtLoginFailedMessage(const std::string& entryPath, bool on);

} // namespace lumika
