#pragma once
// Where Lumika keeps its settings, notes, schedules and media: its home folder.

#include <optional>
#include <string>
#include <vector>

namespace lumika {

struct HomeChoice {
    std::string dir;         // ends in "/"
    std::string mediaSource; // folder the supplied media are copied from, or empty
};

// `--home DIR` or `--home=DIR`, else LUMIKA_HOME, else the executable's folder when it holds
// LUMIKAP.INI (a portable copy), else $XDG_DATA_HOME/lumika/ (~/.local/share/lumika/).
HomeChoice ChooseHome(const std::vector<std::string>& args, const std::string& executableDir);

// A supplied media file the home could not get, and why (an errno value).
struct MediaCopyFailure {
    std::string name;
    int error = 0;
    bool operator==(const MediaCopyFailure&) const = default;
};

// Creates the home and its parents when missing; what then cannot be written there is told by
// what fails to write.
void MakeHome(const std::string& dir);

// What is told once at start when media could not be copied (a full disk): which, and why,
// and that Lumika starts with what is there; nothing when all are there.
std::optional<std::string> MediaCopyNotice(const std::vector<MediaCopyFailure>& missing,
                                           const std::string& homeDir);

// True when `copy` is a shorter, leading piece of `original` (a copy cut short).
bool IsTruncatedCopy(const std::string& copy, const std::string& original);

// Copies `from` to a temporary beside `to`, then renames it into place: `to` is either whole or
// untouched. 0, or the errno value of the failure.
int CopyIntoPlace(const std::string& from, const std::string& to);

// Can a file be created in `dir`?
bool DirWritable(const std::string& dir);

} // namespace lumika
