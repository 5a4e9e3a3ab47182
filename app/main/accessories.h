#pragma once
// Rules of the accessories and the launcher row.

#include <string>

namespace lumika {

// The caption a launcher button shows: "未登録" without a program; otherwise its name, where a
// name longer than two characters ending in "EXE" loses its last four ("CALC.EXE" → "CALC").
std::string LauncherCaption(const std::string& path, const std::string& name);

} // namespace lumika
