/*
 * Walks an entry's folder path down from the target's descriptor, one name at a time, making what
 * is missing and trying other names where something else is in the way. open() calls step() for
 * each level and remembers a changed name in renamed_, so later entries land in the same folder.
 * created_ and dates_ go by the names used on disk, renamed_ by the archive's.
 */
#include "unpack_folders.h"

#include "adapters/lha_entry_name.h"
#include "core/text_encoding.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace lumika {
namespace {

// A link or a plain file fails with ELOOP or ENOTDIR, the two errors that make open() try the next
// candidate.
constexpr int DirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

std::string JoinedPath(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : "/") + n;
    return out;
}

std::string ShownName(const std::string& name) {
    return IsValidUtf8(name) ? name : Cp932ToUtf8(name);
}

std::string ShownPath(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : "/") + ShownName(n);
    return out;
}

UnpackFolders::Opened UnpackFolders::open(const std::vector<std::string>& parts,
                                          std::size_t count) {
    Opened o;
    // A duplicate, since the walk closes each level as it moves on and root_ must stay open. With
    // a count of 0 it is the result.
    o.fd.reset(::fcntl(root_, F_DUPFD_CLOEXEC, 0));
    std::string prefix;
    for (std::size_t i = 0; i < count; ++i) {
        // Built from the archive's names even below a renamed folder: for a/b the keys are "/a"
        // and "/a/b".
        prefix += "/" + parts[i];
        const auto known = renamed_.find(prefix);
        std::string name;
        UniqueFd next;
        int n = 1;
        if (known != renamed_.end()) {
            name = known->second;
            next = step(o.fd.get(), o.actual, name);
        } else {
            for (; n < 1000; ++n) {
                name = CandidateName(parts[i], n, nameMax_);
                next = step(o.fd.get(), o.actual, name);
                // Other errors, such as EACCES, would meet a new name as well, so they end the
                // search.
                if (next || (errno != ENOTDIR && errno != ELOOP))
                    break;
            }
        }
        if (!next) {
            o.error = errno ? errno : EIO;
            // Otherwise the caller would hold the parent and could take it for the folder asked
            // for.
            o.fd.reset();
            return o;
        }
        if (known == renamed_.end() && name != parts[i]) {
            renamed_[prefix] = name;
            std::vector<std::string> asked = o.actual, used = o.actual;
            asked.push_back(parts[i]);
            used.push_back(name);
            notes.push_back({CandidateIsCut(name, parts[i], n) ? EntryTrouble::Shortened
                                                               : EntryTrouble::Renamed,
                             ShownPath(asked), ShownPath(used)});
        }
        o.fd = std::move(next);
        o.actual.push_back(name);
    }
    return o;
}

bool UnpackFolders::created(const std::vector<std::string>& actual) const {
    return created_.count(JoinedPath(actual)) != 0;
}

void UnpackFolders::applyDates() {
    for (const auto& [actual, t] : dates_) {
        UniqueFd fd(::fcntl(root_, F_DUPFD_CLOEXEC, 0));
        // openat runs before reset() closes the parent. After a failure -1 is carried through the
        // remaining names and this date is skipped.
        for (const std::string& name : actual)
            fd.reset(fd ? ::openat(fd.get(), name.c_str(), DirFlags) : -1);
        const timespec times[2] = {t, t};
        if (fd)
            ::futimens(fd.get(), times);
    }
}

UniqueFd UnpackFolders::step(int dir, const std::vector<std::string>& above,
                             const std::string& name) {
    UniqueFd fd(::openat(dir, name.c_str(), DirFlags));
    if (!fd && errno == ENOENT) {
        if (::mkdirat(dir, name.c_str(), 0755) == 0) {
            std::vector<std::string> path = above;
            path.push_back(name);
            // Recorded only when mkdirat itself succeeded; a folder that appeared in between
            // (EEXIST) is opened below but does not count as made here.
            created_.insert(JoinedPath(path));
        } else if (errno != EEXIST) {
            return UniqueFd();
        }
        fd.reset(::openat(dir, name.c_str(), DirFlags));
    }
    return fd;
}

} // namespace lumika
