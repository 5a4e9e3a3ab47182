/*
 * Works on path strings alone and never looks at the disk: links are not resolved and a path need
 * not exist. NormalFolder produces the form the other functions expect.
 */
#include "choosers/folder_paths.h"

#include <filesystem>

namespace lumika {

std::string NormalFolder(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return {};
    std::string s = std::filesystem::path(path).lexically_normal().string();
    // lexically_normal keeps a trailing "/"; the size test leaves the root alone.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    std::string base = folder;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/" + name;
}

std::vector<std::string> AncestorsOf(const std::string& folder) {
    std::vector<std::string> out{"/"};
    // For "/a/b" the search finds the slash at 2 and adds "/a", then finds none and adds the whole
    // path. For "/" the loop does not run.
    for (std::size_t at = 1; at < folder.size(); ++at) {
        const std::size_t slash = folder.find('/', at);
        const std::size_t end = slash == std::string::npos ? folder.size() : slash;
        out.push_back(folder.substr(0, end));
        at = end;
    }
    return out;
}

std::string FolderName(const std::string& folder) {
    const std::size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos || folder.size() == 1)
        return folder;
    return folder.substr(slash + 1);
}

bool IsInside(const std::string& path, const std::string& folder) {
    if (folder == "/")
        return !path.empty() && path.front() == '/';
    // The character after the prefix must be "/" or the end, so "/media2" is not inside "/media".
    return path.compare(0, folder.size(), folder) == 0 &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

} // namespace lumika
