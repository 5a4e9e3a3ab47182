#include "main/file_moves.h"

#include "core/failure_cause.h"
#include "core/profile_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace lumika {

namespace {

constexpr std::size_t Chunk = std::size_t{1} << 20;

Error failure(int err, const std::string& path) {
    return FileError(err, path);
}

// The error of a source that is not a regular file.
int notRegular(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : ENXIO;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a late write error is seen.
    int close() {
        const int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

std::string folderOf(const std::string& path) {
    const std::size_t cut = path.find_last_of('/');
    if (cut == std::string::npos)
        return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

// Renames without replacing an existing `to`; where the file system cannot say so in one step,
// a hard link does the same.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (::link(from.c_str(), to.c_str()) != 0)
        return -1;
    ::unlink(from.c_str());
    return 0;
}

int putInPlace(const std::string& from, const std::string& to, bool replace) {
    return replace ? ::rename(from.c_str(), to.c_str()) : renameNoReplace(from, to);
}

// Opens `path` for reading only when it is a regular file: its type is looked at first, and
// the open neither blocks nor follows a link, so a pipe or device swapped in meanwhile is seen
// by the check after the open and never read.
int openRegularFile(const std::string& path, struct stat& st, int& err) {
    struct stat before {};
    if (::lstat(path.c_str(), &before) != 0) {
        err = errno;
        return -1;
    }
    if (!S_ISREG(before.st_mode)) {
        err = notRegular(before.st_mode);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != before.st_dev ||
        st.st_ino != before.st_ino) {
        err = S_ISREG(st.st_mode) ? ENOENT : notRegular(st.st_mode);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

EntryKind KindOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return EntryKind::Missing;
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    return S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

Status RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0)
        return failure(errno, path);
    return Status::ok();
}

Result<std::string> ReadHead(const std::string& path, std::size_t max) {
    struct stat st {};
    int err = 0;
    Descriptor in(openRegularFile(path, st, err));
    if (in.get() < 0)
        return failure(err, path);
    std::string head(max, '\0');
    std::size_t got = 0;
    while (got < max) {
        const ssize_t n = ::read(in.get(), head.data() + got, max - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failure(errno, path);
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    return head;
}

namespace {

bool sameVersion(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Copies bytes [from, to) of `in` to the same place in `out`.
int copyRange(int in, int out, off_t from, off_t to, std::vector<char>& buffer,
              const BetweenChunks& between, bool& readFailed) {
    while (from < to) {
        const auto want =
            static_cast<std::size_t>(std::min<off_t>(to - from, static_cast<off_t>(buffer.size())));
        const ssize_t n = ::pread(in, buffer.data(), want, from);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            readFailed = true;
            return n < 0 ? errno : ChangedWhileCopied; // shorter than it was
        }
        for (std::size_t done = 0; done < static_cast<std::size_t>(n);) {
            const ssize_t w =
                ::pwrite(out, buffer.data() + done, static_cast<std::size_t>(n) - done,
                         from + static_cast<off_t>(done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return w < 0 ? errno : ENOSPC;
            done += static_cast<std::size_t>(w);
        }
        from += n;
        if (between)
            between();
    }
    return 0;
}

// Copies the `size` bytes of `in` into `out`, only where `in` holds data: its holes stay holes.
int copyData(int in, int out, off_t size, const BetweenChunks& between, bool& readFailed) {
    std::vector<char> buffer(Chunk);
    for (off_t at = 0; at < size;) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // a hole up to the end
        off_t hole = data < 0 ? size : ::lseek(in, data, SEEK_HOLE);
        if (data < 0) // a file system that cannot tell its holes: all of it
            data = at;
        if (hole < 0 || hole > size)
            hole = size;
        if (const int err = copyRange(in, out, data, hole, buffer, between, readFailed))
            return err;
        at = hole;
    }
    return ::ftruncate(out, size) == 0 ? 0 : errno;
}

// CopyRegularFile, telling what `from` was as it was copied.
Status copyRegularFile(const std::string& from, const std::string& to, bool replace,
                       const BetweenChunks& between, struct stat& copied) {
    if (SameFile(from, to))
        return failure(EEXIST, to); // copying a file onto itself would only lose it
    struct stat& st = copied;
    int err = 0;
    Descriptor in(openRegularFile(from, st, err));
    if (in.get() < 0)
        return failure(err, from);

    std::string temp = folderOf(to) + "/.lumika-XXXXXX";
    Descriptor out(::mkostemp(temp.data(), O_CLOEXEC));
    if (out.get() < 0)
        return failure(errno, to);
    auto fail = [&](int e, const std::string& who) {
        ::unlink(temp.c_str());
        return Status(failure(e, who));
    };
    // Nothing is written to a disk that cannot take the file.
    struct statvfs room {};
    if (::fstatvfs(out.get(), &room) == 0 &&
        static_cast<unsigned long long>(st.st_blocks) * 512 >
            static_cast<unsigned long long>(room.f_bavail) * room.f_frsize)
        return fail(ENOSPC, to);

    bool readFailed = false;
    if (const int e = copyData(in.get(), out.get(), st.st_size, between, readFailed))
        return fail(e, readFailed ? from : to);
    // A file another program wrote to meanwhile is not what was copied: it stays as it is.
    struct stat after {};
    if (::fstat(in.get(), &after) != 0 || !sameVersion(st, after))
        return fail(ChangedWhileCopied, from);
    // A file system that cannot hold the mode or the times still gets the bytes.
    ::fchmod(out.get(), st.st_mode & 07777);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out.get(), times);
    if (::fsync(out.get()) != 0 && errno != EINVAL)
        return fail(errno, to);
    if (out.close() != 0)
        return fail(errno, to);
    if (putInPlace(temp, to, replace) != 0)
        return fail(errno, to);
    // The new name is on disk before the caller removes the source.
    Descriptor folder(::open(folderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return Status::ok();
}

} // namespace

Status CopyRegularFile(const std::string& from, const std::string& to, bool replace,
                       const BetweenChunks& between) {
    struct stat copied {};
    return copyRegularFile(from, to, replace, between, copied);
}

MoveOutcome MoveRegularFile(const std::string& from, const std::string& to, bool replace,
                            const BetweenChunks& between) {
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0)
        return {failure(errno, from), Status::ok()};
    if (!S_ISREG(st.st_mode))
        return {failure(notRegular(st.st_mode), from), Status::ok()};
    if (SameFile(from, to))
        return {failure(EEXIST, to), Status::ok()}; // nothing to move, and nothing to remove
    if (putInPlace(from, to, replace) == 0)
        return {Status::ok(), Status::ok()};
    if (errno != EXDEV)
        return {failure(errno, to), Status::ok()};
    struct stat copied {};
    const Status copy = copyRegularFile(from, to, replace, between, copied);
    if (!copy)
        return {copy, Status::ok()};
    // Written to after the copy was checked, the source holds more than the copy: it stays.
    struct stat now {};
    if (::lstat(from.c_str(), &now) != 0 || !sameVersion(copied, now))
        return {Status::ok(), Status(failure(ChangedWhileCopied, from))};
    return {Status::ok(), RemoveFile(from)};
}

} // namespace lumika
