#pragma once
// The folders below an unpack's target, walked one name at a time without following links. A
// name taken by a file or a link gets a numbered folder of its own, and a name too long for
// the file system a shortened one, for the rest of the archive; each such folder is noted once.

#include "adapters/unique_fd.h"
#include "core/ports/archiver.h"

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lumika {

// A name as text for messages: names that are not UTF-8 are CP932 bytes.
std::string ShownName(const std::string& name);
// Names as text, "/" between them.
std::string ShownPath(const std::vector<std::string>& names);
// Names as the file system has them, "/" between them.
std::string JoinedPath(const std::vector<std::string>& names);

class UnpackFolders {
public:
    // `root`: the target, open; `nameMax`: the longest name its file system takes, in bytes.
    UnpackFolders(int root, std::size_t nameMax) : root_(root), nameMax_(nameMax) {}

    struct Opened {
        UniqueFd fd;
        std::vector<std::string> actual; // the names used, renamed ones included
        int error = 0;                   // errno when fd is not open
    };

    // The folder of the first `count` parts of an entry's path, made where missing.
    Opened open(const std::vector<std::string>& parts, std::size_t count);

    // Whether this unpack made the folder.
    bool created(const std::vector<std::string>& actual) const;
    void date(const std::vector<std::string>& actual, timespec t) {
        dates_.emplace_back(actual, t);
    }
    // Writing into a folder changes its date, so folder dates come last.
    void applyDates();

    // The folders written under another name than the archive's (Renamed or Shortened).
    std::vector<EntryNote> notes;

private:
    UniqueFd step(int dir, const std::vector<std::string>& above, const std::string& name);

    int root_;
    std::size_t nameMax_;
    std::map<std::string, std::string> renamed_; // archive folder path → name used
    std::set<std::string> created_;              // folders this unpack made
    std::vector<std::pair<std::vector<std::string>, timespec>> dates_;
};

} // namespace lumika
