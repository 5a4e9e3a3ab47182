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

struct PreparedHome {
    bool writable = true;                  // a file can be made in the home
    std::vector<MediaCopyFailure> missing; // media that could not be copied, in folder order
};

// Creates the home when missing and copies every supplied media file it lacks from
// `mediaSource`; a file already there is never overwritten, except a copy an earlier start left
// cut short. Tells whether the home can be written and which media it still lacks.
PreparedHome PrepareHome(const HomeChoice& home);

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
