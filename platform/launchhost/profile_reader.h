// Reading one value of a Windows-style profile file (such as system.ini).
#pragma once

#include <QString>

#include <string>

namespace lumika::launchhost {

// Sections and keys compare without case; the first match wins; blanks around keys and values
// are dropped. A missing file, section or key gives `fallback`.
std::string readProfileString(const QString& file, const std::string& section,
                              const std::string& key, const std::string& fallback);

} // namespace lumika::launchhost
