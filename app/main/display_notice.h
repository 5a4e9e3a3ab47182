#pragma once
// What Lumika says once at start when the display cannot do what she needs.

#include <optional>
#include <string>

namespace lumika {

// On a Wayland display alone (no X server to run on), windows cannot be kept on top nor placed
// by the program: the message that says so, for Qt's platform name; nothing elsewhere.
std::optional<std::string> DisplayNotice(const std::string& platformName);

} // namespace lumika
