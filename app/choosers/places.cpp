/*
 * Builds the drive list from two inputs, the home folder and the text of the mount table.
 * SystemPlaces fetches both from the running system and hands them to MediaMounts and PlacesOf,
 * which work on their arguments alone. PlaceOf goes the other way, from a folder to an index in
 * that list.
 */
#include "choosers/places.h"

#include "choosers/folder_paths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace lumika {
namespace {

// The mount table writes space, tab, newline and backslash as three octal digits after "\".
std::string unescapeMountPoint(const std::string& s) {
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The bound makes sure three characters follow the backslash. "\040" gives 0 * 64 + 4 * 8
        // + 0 = 32, a space; a backslash without three octal digits is copied as it is.
        if (s[i] == '\\' && i + 3 < s.size() && octal(s[i + 1]) && octal(s[i + 2]) &&
            octal(s[i + 3])) {
            out +=
                static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
            i += 3;
            continue;
        }
        out += s[i];
    }
    return out;
}

bool isMediaMount(const std::string& mountPoint) {
    for (const char* parent : {"/media", "/run/media", "/mnt"})
        if (mountPoint != parent && IsInside(mountPoint, parent))
            return true;
    return false;
}

// An empty HOME counts as unset; the user database is asked next.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/";
}

} // namespace

std::vector<std::string> MediaMounts(const std::string& mountTable) {
    std::vector<std::string> out;
    std::istringstream lines(mountTable);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint;
        if (!(fields >> device >> mountPoint))
            continue;
        // Unescape only after the line is split: a space restored earlier would cut the mount
        // point in two.
        const std::string folder = NormalFolder(unescapeMountPoint(mountPoint));
        if (isMediaMount(folder) && std::find(out.begin(), out.end(), folder) == out.end())
            out.push_back(folder);
    }
    return out;
}

std::vector<Place> PlacesOf(const std::string& home, const std::vector<std::string>& media) {
    std::vector<Place> out;
    const std::string homeFolder = NormalFolder(home);
    // A relative or empty home is left out, and a home of "/" would list the root twice.
    if (!homeFolder.empty() && homeFolder != "/")
        out.push_back({homeFolder, "ホーム"});
    out.push_back({"/", "ルート (/)"});
    for (const std::string& m : media)
        out.push_back({m, FolderName(m)});
    return out;
}

std::size_t PlaceOf(const std::vector<Place>& places, const std::string& folder) {
    std::size_t best = 0, bestLength = 0;
    bool found = false;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string& p = places[i].path;
        // With "/home/u", "/" and "/media/usb", the folder "/media/usb/a" first matches "/"
        // (length 1), then "/media/usb" (length 10), so the result is 2. On equal lengths the
        // earlier place stays.
        if (IsInside(folder, p) && (!found || p.size() > bestLength)) {
            best = i;
            bestLength = p.size();
            found = true;
        }
    }
    return best;
}

std::vector<Place> SystemPlaces() {
    std::ifstream in("/proc/self/mounts");
    std::ostringstream table;
    // If the table cannot be read the text stays empty, and only home and root are offered.
    table << in.rdbuf();
    return PlacesOf(homeFolder(), MediaMounts(table.str()));
}

} // namespace lumika
