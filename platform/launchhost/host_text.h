// Text that crosses to the control library: bytes in UTF-8, or Shift-JIS from older sources.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace lumika::launchhost {

// UTF-8 when the bytes are valid UTF-8, otherwise read as CP932.
QString textFromBytes(std::string_view bytes);
std::string bytesFromText(const QString& text);

// The longest prefix of at most `max` bytes that does not end inside a character.
std::size_t cutLength(std::string_view bytes, std::size_t max);

} // namespace lumika::launchhost
