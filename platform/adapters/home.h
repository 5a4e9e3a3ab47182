#pragma once
// Where Lumika keeps its settings, notes, schedules and media: its home folder.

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

// Creates the home when missing and copies every supplied media file it lacks from
// `mediaSource`; a file already there is never overwritten, except a copy an earlier start left
// cut short. False when the home cannot be written.
bool PrepareHome(const HomeChoice& home);

// True when `copy` is a shorter, leading piece of `original` (a copy cut short).
bool IsTruncatedCopy(const std::string& copy, const std::string& original);

// Copies `from` to a temporary beside `to`, then renames it into place: `to` is either whole or
// untouched. False when the copy failed.
bool CopyIntoPlace(const std::string& from, const std::string& to);

// Can a file be created in `dir`?
bool DirWritable(const std::string& dir);

} // namespace lumika
