#pragma once
// Unpacking LZH archives.

#include "core/result.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumika {

// How far an unpack has come, in bytes of unpacked data.
struct UnpackProgress {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    std::string entry; // the entry being written, as shown to the user
};

// What the caller hands to a running unpack. Both may be used from another thread.
struct UnpackControl {
    std::function<void(const UnpackProgress&)> progress; // called from the unpacking thread
    const std::atomic<bool>* cancel = nullptr;           // set: stop after the current chunk
};

// Why an entry was not written as stored. The first ones name an entry left out; the last
// ones (from Renamed on) an entry written under another name, given in `detail`.
enum class EntryTrouble {
    UnsafeName,     // climbs out of the target with ".."
    NoName,         // nothing is left of its name ("", ".", a drive letter alone)
    Link,           // links could point anywhere
    TooLarge,       // declared size above the limit
    Unsupported,    // compression method the library cannot decode
    Damaged,        // CRC or length error: the partial file was removed
    Truncated,      // the archive ends inside the entry: the partial file was removed
    WriteFailed,    // the file system refused (code in `code`)
    NameTooLong,    // the file system refused its name as too long, even shortened
    RestUnreadable, // the headers after this entry cannot be read
    Renamed,        // a file or folder of that name existed: written beside it
    Shortened,      // too long a name for the file system: cut, with its extension kept
    RootDropped,    // its drive letter or leading separator was dropped: written below the target
};

// Entries written, only under another name than the one they have in the archive.
inline bool WrittenElsewhere(EntryTrouble t) {
    return t == EntryTrouble::Renamed || t == EntryTrouble::Shortened ||
           t == EntryTrouble::RootDropped;
}

struct EntryNote {
    EntryTrouble trouble = EntryTrouble::Damaged;
    std::string name{};   // the entry's name as shown
    std::string detail{}; // written elsewhere: the path it was written under, as shown
    int code = 0;         // WriteFailed: the file-error code
};

struct UnpackReport {
    enum class Outcome {
        Done,         // every entry was looked at (see `notes` for those not written as stored)
        CannotOpen,   // the archive could not be opened (`code`)
        NotAnArchive, // no LZH header at its start
        TargetFailed, // the target folder cannot be made or opened (`code`)
        NoSpace,      // `needed` bytes do not fit in the `available` free space: nothing written
        Cancelled,    // stopped by the user; what was written before stays
    };
    Outcome outcome = Outcome::Done;
    int code = 0;
    std::uint64_t needed = 0, available = 0;
    std::vector<std::string> written; // paths below the target, as written
    std::vector<EntryNote> notes;

    bool clean() const { return outcome == Outcome::Done && notes.empty(); }
};

class Archiver {
public:
    virtual ~Archiver() = default;
    // False when no archiver library is installed: the unpack action is then not offered.
    virtual bool available() const = 0;
    // Extracts every file of `archive`, with its folders, below `targetDir`. Nothing is ever
    // written outside `targetDir` and no existing file is replaced.
    virtual UnpackReport extract(const std::string& archive, const std::string& targetDir,
                                 const UnpackControl& control) = 0;
};

} // namespace lumika
