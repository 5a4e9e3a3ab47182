#pragma once
// The program's texts are UTF-8 std::strings; Qt's are QStrings.

#include <QString>

#include <string>

namespace lumika {

inline QString QtText(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace lumika
