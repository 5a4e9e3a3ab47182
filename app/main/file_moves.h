#pragma once
// Moving, copying and deleting the user's files without losing one: names are the bytes the
// file system has, only regular files are opened, and a copy is finished whole before it
// replaces anything.

#include "core/result.h"

#include <cstddef>
#include <functional>
#include <string>

namespace lumika {

// What a path names, without following a last link (a link is `Other`).
enum class EntryKind { Missing, File, Folder, Other };
EntryKind KindOf(const std::string& path);

// Both paths exist and name one file (the same path, a hard link, or a link to it).
bool SameFile(const std::string& a, const std::string& b);

Status RemoveFile(const std::string& path);

// Up to `max` bytes from the start of a regular file, or why not: anything else is refused
// without being opened (a pipe would block, a device might act on being opened).
Result<std::string> ReadHead(const std::string& path, std::size_t max);

// Called between two chunks of a long copy, so the windows stay alive.
using BetweenChunks = std::function<void()>;

// Copies the regular file `from` to `to`, mode and times with it. The bytes go a chunk at a
// time into a temporary file beside `to`, which is renamed into place once it is complete;
// `to` is replaced only when `replace`. Only the parts of `from` that hold data are copied, so
// its holes stay holes (a sparse file takes no more room than it did), and a disk without
// room for it is told (61) before anything is written. A failure leaves no partial file. A
// source that is no regular file (a folder, pipe, device or socket) is refused without being
// read, and one that changed while it was copied (another program still writing it) is not
// put in place (ChangedWhileCopied).
Status CopyRegularFile(const std::string& from, const std::string& to, bool replace,
                       const BetweenChunks& between = {});

// Moves the regular file `from` to `to`: a rename on one file system, else a copy as above and
// then the removal of `from`, unless it changed after the copy (ChangedWhileCopied). `moved` fails
// and `from` stays untouched when the file could not be put in place; `sourceRemoved` tells a copy
// whose source could not be removed.
struct MoveOutcome {
    Status moved;
    Status sourceRemoved;
};
MoveOutcome MoveRegularFile(const std::string& from, const std::string& to, bool replace,
                            const BetweenChunks& between = {});

} // namespace lumika
