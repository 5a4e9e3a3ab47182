#pragma once
// The temporary files of our atomic writes: how they are named, and clearing away those a
// killed or crashed run left behind.

#include <string>

namespace lumika {

// mkstemp template for a temporary beside `path`: hidden (so folder listings never show a
// half-written file) and marked as ours, "dir/.NAME.lumika-XXXXXX".
std::string TemporaryTemplateFor(const std::string& path);

// True for a file name that TemporaryTemplateFor makes.
bool IsOurTemporaryName(const std::string& fileName);

// True for "NAME.XXXXXX" where NAME is a settings, schedule or mark file (.INI, .DAY, .DAT):
// the temporaries of older versions, made beside the file with a plain suffix.
bool IsOlderTemporaryName(const std::string& fileName);

// Removes the temporaries left in `dir` (not its subfolders); with `olderToo` also the older
// kind. Returns how many went. Call it only while no other write of ours can be running.
int RemoveStaleTemporaries(const std::string& dir, bool olderToo);

// The file a path finally names: symbolic links followed (relative ones from the link's
// folder), at most 40 of them; the path itself when it is no link or cannot be read.
std::string FollowLinks(const std::string& path);

} // namespace lumika
