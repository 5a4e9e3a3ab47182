#pragma once
// Values of desktop entries (the freedesktop.org format of menu and autostart entries), written
// as the format reads them back.

#include <string>

namespace lumika {

// One word of an Exec= value: quoted when it holds a reserved character, with the escapes of a
// quoted argument and of a string value, "%" doubled.
std::string DesktopExecWord(const std::string& word);

// A string value: backslashes, line ends and tabs escaped.
std::string DesktopStringValue(const std::string& text);

} // namespace lumika
