#pragma once
// Faults of the file system on demand, for the tests of what moves and deletes files: a folder
// on another file system, a cap on how much a write may grow a file, and a run without the
// superuser's right to ignore permissions.

#include "temp_dir.h"

#include <cerrno>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace lumika::testing {

// Where to make a TempDir on another file system than the usual one (the shared-memory one),
// so that a move between the two has to copy. Throws when there is none.
std::string OtherFileSystemParent();

// While it lives, no file can grow beyond `bytes`: a write past it fails (EFBIG) as on a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes);
    ~FileSizeCap();
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit old_{};
};

// What stands where a reader looks for its file, in the tables of read failures: nothing, a
// folder, or a file nobody may read (seen as such only WithoutFilePowers, CI runs as root).
enum class Unreadable { Missing, Folder, NotAllowed };
struct ReadFailureCase {
    const char* name;
    Unreadable how;
    int code; // what the reader reports (FileErrorCode)
};
inline constexpr ReadFailureCase ReadFailureCases[] = {
    {"missing", Unreadable::Missing, 53},
    {"folder", Unreadable::Folder, EISDIR},
    {"not_allowed", Unreadable::NotAllowed, 70},
};
// Puts what `how` names at `dir`/`name`; `bytes` are the unreadable file's content.
void MakeUnreadable(const TempDir& dir, const std::string& name, Unreadable how,
                    const std::string& bytes = "x");

// Runs `body` in a child process that has given up every capability, so that permissions
// hold even for the superuser (CI runs as root); the child's exit status is returned, or -1
// when it did not end normally. `body` must not use test assertions.
int RunWithoutPrivileges(const std::function<int()>& body);

// Runs `body` in a child process that sees a fresh disk of `bytes` bytes (a tmpfs mounted in
// a mount namespace of its own) at the folder it is given; the child's exit status is
// returned, or NoSmallDisk when no such disk can be had here (the test is then skipped).
// `body` must not use test assertions.
inline constexpr int NoSmallDisk = -2;
int RunOnASmallDisk(std::size_t bytes, const std::function<int(const std::string& dir)>& body);

} // namespace lumika::testing
