/*
 * Names the hidden temporaries of atomic writes, recognises those names again in a folder listing
 * and deletes the leftovers. The builder and the recogniser share the marker and the random
 * length, so changing either constant strands files already left on disk. Resolving symbolic links
 * is a separate job that needs neither.
 */
#include "core/temporary_files.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace lumika {
namespace {

constexpr const char* Marker = ".lumika-";
constexpr std::size_t RandomLength = 6; // mkstemp's XXXXXX

bool randomPart(const std::string& s) {
    if (s.size() != RandomLength)
        return false;
    for (unsigned char c : s)
        if (!std::isalnum(c))
            return false;
    return true;
}

// Only `s` is upper-cased, so `end` has to be passed in capitals.
bool endsWithNoCase(const std::string& s, const std::string& end) {
    if (s.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[s.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

} // namespace

std::string TemporaryTemplateFor(const std::string& path) {
    const auto cut = path.find_last_of('/');
    const std::string dir = cut == std::string::npos ? "" : path.substr(0, cut + 1);
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    return dir + "." + name + Marker + std::string(RandomLength, 'X');
}

bool IsOurTemporaryName(const std::string& fileName) {
    const std::string marker = Marker;
    // The shortest match is a dot, one name character, the 8 marker bytes and 6 random ones:
    // ".A.lumika-abc123" has 16 and puts `at` at 2. Shorter names must go first, or the
    // subtraction below would wrap.
    if (fileName.size() < 1 + 1 + marker.size() + RandomLength || fileName[0] != '.')
        return false;
    const std::size_t at = fileName.size() - RandomLength - marker.size();
    return fileName.compare(at, marker.size(), marker) == 0 &&
           randomPart(fileName.substr(fileName.size() - RandomLength));
}

bool IsOlderTemporaryName(const std::string& fileName) {
    if (fileName.size() < RandomLength + 2 || fileName[fileName.size() - RandomLength - 1] != '.')
        return false;
    const std::string base = fileName.substr(0, fileName.size() - RandomLength - 1);
    return randomPart(fileName.substr(fileName.size() - RandomLength)) &&
           (endsWithNoCase(base, ".INI") || endsWithNoCase(base, ".DAY") ||
            endsWithNoCase(base, ".DAT"));
}

int RemoveStaleTemporaries(const std::string& dir, bool olderToo) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!(IsOurTemporaryName(name) || (olderToo && IsOlderTemporaryName(name))))
            continue;
        std::error_code typeError;
        // is_regular_file looks through a link at its target, so links need their own test; a
        // folder with a matching name is skipped too.
        if (!entry.is_regular_file(typeError) || entry.is_symlink(typeError))
            continue;
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError))
            ++removed;
    }
    return removed;
}

std::string FollowLinks(const std::string& path) {
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        // symlink_status examines the link itself; plain status would follow it and no hop would
        // be seen.
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            return p.string();
        const fs::path target = fs::read_symlink(p, ec);
        if (ec)
            return p.string();
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return path; // a loop: the write fails on the path itself, as it would have
}

} // namespace lumika
