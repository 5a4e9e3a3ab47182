#pragma once
// Rules of the accessories and the launcher row.

#include <string>

namespace lumika {

// The caption a launcher button shows: "未登録" without a program; otherwise its name, where a
// name longer than two characters ending in "EXE" loses its last four ("CALC.EXE" → "CALC").
std::string LauncherCaption(const std::string& path, const std::string& name);

// The program a launcher entry starts: its first word, or the text between its first pair of
// double quotes when it begins with one (a program path with blanks).
std::string LauncherProgram(const std::string& path);

// Whether that program is there: a path names a file; a bare name is looked for beside Lumika
// and then along `searchPath` (PATH's folders, ":" between them).
bool LauncherProgramFound(const std::string& program, const std::string& programDir,
                          const std::string& searchPath);

} // namespace lumika
