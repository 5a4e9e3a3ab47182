/*
 * Works out from a launcher entry's text what caption to show, which program it starts and whether
 * that program exists. The functions keep no state; the existence test takes the bare program, not
 * the whole entry with its arguments.
 */
#include "main/accessories.h"

#include <filesystem>
#include <string_view>

namespace lumika {

std::string LauncherCaption(const std::string& path, const std::string& name) {
    if (path.empty())
        return "未登録";
    // Case matters: notepad.exe stays whole. A bare "EXE" has no dot to lose and stays too.
    if (name.size() >= 4 && name.ends_with("EXE"))
        return name.substr(0, name.size() - 4);
    return name;
}

std::string LauncherProgram(const std::string& path) {
    // For `"a b" c` the closing quote is at index 4, so 3 characters are taken: `a b`. Without a
    // closing quote the rest of the entry is taken.
    if (path.starts_with('"'))
        return path.substr(1, path.find('"', 1) - 1);
    return path.substr(0, path.find(' '));
}

bool LauncherProgramFound(const std::string& program, const std::string& programDir,
                          const std::string& searchPath) {
    namespace fs = std::filesystem;
    // With an error code is_regular_file does not throw; a failed look-up counts as not found.
    std::error_code ec;
    if (program.empty())
        return false;
    if (program.find('/') != std::string::npos)
        return fs::is_regular_file(program, ec);
    if (fs::is_regular_file(fs::path(programDir) / program, ec))
        return true;
    std::string_view dirs = searchPath;
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        // After the last colon the count is npos, which takes all that remains as the final
        // folder.
        const std::string_view dir = dirs.substr(0, colon);
        if (!dir.empty() && fs::is_regular_file(fs::path(dir) / program, ec))
            return true;
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    return false;
}

} // namespace lumika
