/*
 * Unpacks an LHA archive in two passes over the file. The first adds up the sizes of the entries
 * that can be written, so that a lack of space is found before anything is created; the second
 * writes each file to a temporary in its destination folder, checks length and CRC, and only then
 * gives it a name that is still free. Folders are opened one name at a time relative to the
 * target's descriptor, and their dates are set last. Trouble with a single entry becomes a note in
 * the shared report and the unpacking goes on, while cancelling stops it.
 */
#include "lha_archiver.h"

#include "adapters/lha_entry_name.h"
#include "core/profile_file.h"
#include "core/text_encoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

extern "C" {
#include <lhasa.h>
}

namespace fs = std::filesystem;

namespace lumika {

// The number goes before the last dot: a.tar.gz with 2 becomes "a.tar (2).gz". A name without a
// dot, or with its only dot in front, such as .profile, gets it at the end.
std::string NumberedName(const std::string& name, int n) {
    const std::size_t dot = name.rfind('.');
    const std::string suffix = " (" + std::to_string(n) + ")";
    if (dot == std::string::npos || dot == 0)
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

namespace {

constexpr std::size_t Chunk = 64 * 1024;

// Takes the CRC so far and returns it extended, so a file can be summed chunk by chunk starting
// from 0. This is the reflected CRC-16 with polynomial 0xA001; the text 123456789 gives 0xBB3D.
std::uint16_t crc16(std::uint16_t crc, const std::uint8_t* p, std::size_t n) {
    // Built once, on the first call; entry 1, for example, comes out as 0xC0C1.
    static const auto table = [] {
        std::array<std::uint16_t, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned r = i;
            for (int k = 0; k < 8; ++k)
                r = (r & 1) ? (r >> 1) ^ 0xA001 : r >> 1;
            t[i] = static_cast<std::uint16_t>(r);
        }
        return t;
    }();
    for (std::size_t i = 0; i < n; ++i)
        crc = static_cast<std::uint16_t>(table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8));
    return crc;
}

// Owns one file descriptor, with -1 for none. An empty one makes no system call when moved or
// destroyed, so the errno of a failed open is still there for code that reads it afterwards, as
// Folders::open() does.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    UniqueFd(UniqueFd&& o) noexcept : fd_(o.release()) {}
    UniqueFd& operator=(UniqueFd&& o) noexcept {
        reset(o.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    // An argument that uses the old descriptor is evaluated before that descriptor is closed, so a
    // child folder can be opened from its parent and take its place in one call.
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// The archive as the library reads it, through our own stream so that we know when the file
// ended too soon and whether what follows the last entry is the end mark.
class ArchiveReader {
public:
    explicit ArchiveReader(const std::string& path) {
        // Non-blocking first: a pipe named like an archive must not hang the open.
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
        struct stat st {};
        if (!fd || ::fstat(fd.get(), &st) != 0) {
            error_ = errno ? errno : ENOENT;
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            return;
        }
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
        source_.fd = std::move(fd);
        source_.size = static_cast<std::uint64_t>(st.st_size);
        stream_ = lha_input_stream_new(&Type, &source_);
        reader_ = stream_ ? lha_reader_new(stream_) : nullptr;
        if (!reader_) {
            error_ = ENOMEM;
            return;
        }
        lha_reader_set_dir_policy(reader_, LHA_READER_DIR_PLAIN); // folder dates are ours
    }
    // The reader uses the stream and the stream uses source_, so they go in that order; the
    // descriptor itself closes with source_.
    ~ArchiveReader() {
        if (reader_)
            lha_reader_free(reader_);
        if (stream_)
            lha_input_stream_free(stream_);
    }
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    int error() const { return error_; }
    std::uint64_t size() const { return source_.size; }

    // Passes over the entries lhasa makes up for its own deferred work, which stand for nothing
    // further in the archive. Needs error() to be 0, as there is no reader otherwise.
    LHAFileHeader* next() {
        while (LHAFileHeader* h = lha_reader_next_file(reader_))
            if (!lha_reader_current_is_fake(reader_))
                return h;
        return nullptr;
    }
    // Called before an entry's data is read, so that a short read seen earlier, while looking for
    // a header, is not blamed on this entry.
    void beginData() { source_.shortRead = false; }
    std::size_t read(std::uint8_t* buf, std::size_t n) { return lha_reader_read(reader_, buf, n); }
    bool ranShort() const { return source_.shortRead; }
    // After next() gave nothing: true when the archive simply ended (its last byte, its end
    // mark, or the 0x1A padding of old transfers after it), false when a header that follows
    // could not be read.
    bool endedCleanly() const {
        // The latest read began where the library looked for another header. In a 1000-byte
        // archive whose last read began at 999, the rest is one byte, and a zero there is the end
        // mark.
        const std::uint64_t from = source_.lastReadStart;
        if (source_.skippedPastEnd)
            return false;
        if (from >= source_.size)
            return true;
        if (source_.size - from > Chunk)
            return false;
        std::vector<std::uint8_t> rest(static_cast<std::size_t>(source_.size - from));
        // pread() leaves the file position alone, so the stream's own bookkeeping stays right.
        if (::pread(source_.fd.get(), rest.data(), rest.size(), static_cast<off_t>(from)) !=
            static_cast<ssize_t>(rest.size()))
            return false;
        // A leading zero is enough by itself, whatever follows the end mark; padding of 0x1A has
        // to fill the whole rest.
        return std::all_of(rest.begin(), rest.end(),
                           [](std::uint8_t b) { return b == 0 || b == 0x1A; }) ||
               rest.front() == 0;
    }

private:
    struct Source {
        UniqueFd fd;
        std::uint64_t size = 0, pos = 0;
        bool shortRead = false;
        std::uint64_t lastReadStart = 0; // where the latest read began
        bool skippedPastEnd = false;     // an entry's data was cut off
    };

    // Loops because read() may return less than asked for. A read error ends the loop like the end
    // of the file, so both show as a short read.
    static int readFn(void* handle, void* buf, std::size_t len) {
        Source& s = *static_cast<Source*>(handle);
        s.lastReadStart = s.pos;
        std::size_t got = 0;
        while (got < len) {
            const ssize_t n = ::read(s.fd.get(), static_cast<char*>(buf) + got, len - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        s.pos += got;
        if (got < len)
            s.shortRead = true;
        return static_cast<int>(got);
    }
    static int skipFn(void* handle, std::size_t bytes) {
        Source& s = *static_cast<Source*>(handle);
        // Checked by hand because lseek() gladly moves past the end of a regular file, and an
        // entry cut off there would go unnoticed.
        if (s.pos + bytes > s.size) {
            s.shortRead = s.skippedPastEnd = true;
            return 0;
        }
        if (::lseek(s.fd.get(), static_cast<off_t>(bytes), SEEK_CUR) < 0)
            return 0;
        s.pos += bytes;
        return 1;
    }
    // Nothing to close, since the descriptor belongs to Source.
    static void closeFn(void*) {}
    static constexpr LHAInputStreamType Type{readFn, skipFn, closeFn};

    Source source_;
    LHAInputStream* stream_ = nullptr;
    LHAReader* reader_ = nullptr;
    int error_ = 0;
};

// One entry as we will treat it.
struct Entry {
    EntryPath path;
    enum class Kind { File, Folder, Link } kind = Kind::File;
    std::uint64_t size = 0;
    bool supported = true;
    bool executable = false;
    bool mac = false; // MacLHA: the library may strip a MacBinary header from the data
    std::uint16_t crc = 0;
    std::optional<timespec> mtime;
};

// Turns the library's header into what the unpacker works with, taking the name from the raw
// header bytes. Both passes use it, so they judge an entry alike.
Entry describe(LHAFileHeader* h) {
    Entry e;
    const RawEntryName raw = ReadRawEntryName(h->raw_data, h->raw_data_len, h->header_level);
    e.path = EntryPathOf(raw);
    const bool perms = LHA_FILE_HAVE_EXTRA(h, LHA_FILE_UNIX_PERMS);
    // Links are tested first because LHA stores them under the same method as folders.
    if (h->symlink_target || (perms && (h->unix_perms & S_IFMT) == S_IFLNK))
        e.kind = Entry::Kind::Link;
    else if (std::strcmp(h->compress_method, LHA_COMPRESS_TYPE_DIR) == 0)
        e.kind = Entry::Kind::Folder;
    e.size = raw.hasLargeSize ? raw.largeSize : h->length;
    // Only a file needs a decoder, so folders and links count as supported.
    e.supported = e.kind != Entry::Kind::File || lha_decoder_for_name(h->compress_method);
    e.executable = perms && (h->unix_perms & 0111) != 0;
    e.mac = h->os_type == LHA_OS_TYPE_MACOS;
    e.crc = h->crc;
    if (LHA_FILE_HAVE_EXTRA(h, LHA_FILE_WINDOWS_TIMESTAMPS) && h->win_modification_time) {
        constexpr std::uint64_t From1601 = 116444736000000000ULL; // 100 ns ticks to 1970
        const std::uint64_t t = h->win_modification_time;
        // Ticks are split into seconds and nanoseconds: 15000000 ticks after 1970 give 1 s and
        // 500000000 ns. An earlier time leaves the entry without a date.
        if (t >= From1601)
            e.mtime = timespec{static_cast<time_t>((t - From1601) / 10000000),
                               static_cast<long>((t - From1601) % 10000000 * 100)};
    } else if (h->timestamp) {
        e.mtime = timespec{static_cast<time_t>(h->timestamp), 0};
    }
    return e;
}

std::string join(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < parts.size(); ++i)
        out += (i ? "/" : "") + parts[i];
    return out;
}

// Places `tmp` under `name` in `dir` unless `name` exists; returns 0 or an errno value.
int placeNoReplace(int dir, const char* tmp, const char* name) {
    if (::renameat2(dir, tmp, dir, name, RENAME_NOREPLACE) == 0)
        return 0;
    // These two mean that the kernel or the file system lacks the flag; another error, EEXIST
    // among them, is the real answer.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without the no-replace rename: a hard link fails on an existing name too.
    if (::linkat(dir, tmp, dir, name, 0) == 0) {
        ::unlinkat(dir, tmp, 0);
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // The last resort is a plain rename, which would replace an existing file, so the name is
    // looked up first. A dangling link counts as taken too.
    struct stat st {};
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(dir, tmp, dir, name) == 0 ? 0 : errno;
}

// The folders below the target, walked one name at a time without following links; a name
// taken by a file or a link gets a numbered folder of its own for the rest of the archive.
class Folders {
public:
    explicit Folders(int root) : root_(root) {}

    struct Opened {
        UniqueFd fd;
        std::vector<std::string> actual; // the names used, renamed ones included
        int error = 0;
    };

    Opened open(const std::vector<std::string>& parts, std::size_t count) {
        Opened o;
        // Works on a duplicate, so each walk can close what it holds while root_ stays open for
        // its owner.
        o.fd.reset(::fcntl(root_, F_DUPFD_CLOEXEC, 0));
        std::string prefix;
        for (std::size_t i = 0; i < count; ++i) {
            // The key is built from the archive's own names, not the ones used on disk, so later
            // entries under the same folder find the same replacement.
            prefix += "/" + parts[i];
            auto renamed = renamed_.find(prefix);
            std::string name = renamed != renamed_.end() ? renamed->second : parts[i];
            UniqueFd next = step(o.fd.get(), o.actual, name);
            // If "a" is a file, "a (2)" is tried, then "a (3)", up to 999; a folder already there
            // under such a name is used. Opening a link with these flags can fail with either
            // error, hence both. Other errors end the walk.
            for (int n = 2; !next && (errno == ENOTDIR || errno == ELOOP) && n < 1000; ++n) {
                name = NumberedName(parts[i], n);
                next = step(o.fd.get(), o.actual, name);
                if (next) {
                    renamed_[prefix] = name;
                    const std::string above =
                        o.actual.empty() ? "" : join(o.actual, o.actual.size()) + "/";
                    renamedFolders.emplace_back(above + parts[i], above + name);
                }
            }
            if (!next) {
                o.error = errno ? errno : EIO;
                o.fd.reset();
                return o;
            }
            o.fd = std::move(next);
            o.actual.push_back(name);
        }
        return o;
    }

    // Only folders made by this unpack get the archive's date; one that was there before keeps its
    // own.
    bool created(const std::vector<std::string>& actual) const {
        return created_.count(join(actual, actual.size())) != 0;
    }
    void date(const std::vector<std::string>& actual, timespec t) {
        dates_.emplace_back(actual, t);
    }

    // Writing into a folder changes its date, so folder dates come last.
    void applyDates() {
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        // Each folder is opened again from the root by the names really used; one that can no
        // longer be opened is skipped.
        for (const auto& [actual, t] : dates_) {
            UniqueFd fd(::fcntl(root_, F_DUPFD_CLOEXEC, 0));
            for (const std::string& name : actual)
                fd.reset(fd ? ::openat(fd.get(), name.c_str(), flags) : -1);
            const timespec times[2] = {t, t};
            if (fd)
                ::futimens(fd.get(), times);
        }
    }

    // Folders whose name was taken by a file or a link: the name asked for, the name used.
    std::vector<std::pair<std::string, std::string>> renamedFolders;

private:
    UniqueFd step(int dir, const std::vector<std::string>& above, const std::string& name) {
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        UniqueFd fd(::openat(dir, name.c_str(), flags));
        // The folder is made only when missing. EEXIST means it appeared in between, and the open
        // below then decides whether it is a folder. On failure errno is left for open() to read.
        if (!fd && errno == ENOENT) {
            if (::mkdirat(dir, name.c_str(), 0755) == 0)
                created_.insert(join(above, above.size()) + (above.empty() ? "" : "/") + name);
            else if (errno != EEXIST)
                return UniqueFd();
            fd.reset(::openat(dir, name.c_str(), flags));
        }
        return fd;
    }

    int root_;
    std::map<std::string, std::string> renamed_; // archive folder path → name used
    std::set<std::string> created_;              // folders this unpack made
    std::vector<std::pair<std::vector<std::string>, timespec>> dates_;
};

std::optional<std::uint64_t> systemFreeBytes(const std::string& dir) {
    struct statvfs s {};
    if (::statvfs(dir.c_str(), &s) != 0)
        return std::nullopt;
    // f_bavail counts the blocks an ordinary user may still take: 1000 of them with fragments of
    // 4096 bytes give 4096000.
    return static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize;
}

// The nearest folder of `dir` that exists already: the one whose disk the files will use.
std::string existingAncestor(const std::string& dir) {
    // /data/new/sub gives /data when only that exists. Needed because the target is created after
    // the space check, and statvfs() wants an existing path.
    std::error_code ec;
    fs::path p = fs::absolute(dir, ec);
    while (!p.empty() && !fs::exists(p, ec) && p.has_parent_path() && p.parent_path() != p)
        p = p.parent_path();
    return p.string();
}

// Holds what both passes share. survey() sets total_, fits() compares it with the disk, and
// unpack() moves done_ towards it, so they have to be called in that order.
class Unpacker {
public:
    Unpacker(const LhaArchiver::Limits& limits, const UnpackControl& control, UnpackReport& report)
        : limits_(limits), control_(control), report_(report) {}

    // Counts what will be written; false when the archive cannot be read at all.
    bool survey(const std::string& archive) {
        ArchiveReader a(archive);
        if (a.error()) {
            report_.outcome = UnpackReport::Outcome::CannotOpen;
            report_.code = FileErrorCode(a.error());
            return false;
        }
        std::size_t entries = 0;
        while (LHAFileHeader* h = a.next()) {
            // Entries that will be skipped count here as well: an archive holding nothing but
            // links is still an archive, with a total of 0.
            ++entries;
            const Entry e = describe(h);
            if (writable(e))
                total_ += e.size;
        }
        if (entries == 0) { // the library looks past leading bytes for a header: none found
            report_.outcome = UnpackReport::Outcome::NotAnArchive;
            return false;
        }
        return true;
    }

    bool fits(const std::string& target) {
        const std::string probe = existingAncestor(target);
        const auto free = limits_.freeBytes ? limits_.freeBytes(probe) : systemFreeBytes(probe);
        // Sizes come from the headers. An exact fit passes, and so does a disk whose free space
        // cannot be told.
        if (free && total_ > *free) {
            report_.outcome = UnpackReport::Outcome::NoSpace;
            report_.needed = total_;
            report_.available = *free;
            return false;
        }
        return true;
    }

    void unpack(const std::string& archive, int root) {
        ArchiveReader a(archive);
        Folders folders(root);
        std::string last;
        while (LHAFileHeader* h = a.next()) {
            if (cancelled())
                break;
            const Entry e = describe(h);
            last = e.path.shown;
            handle(a, folders, e);
            if (report_.outcome == UnpackReport::Outcome::Cancelled)
                break;
        }
        // An archive cut inside its last file also fails endedCleanly(); the note on that file
        // already says so, and a second one would report the same cut again.
        const bool toldCut = !report_.notes.empty() &&
                             report_.notes.back().trouble == EntryTrouble::Truncated &&
                             report_.notes.back().name == last;
        if (report_.outcome != UnpackReport::Outcome::Cancelled && !toldCut && !a.endedCleanly())
            note(EntryTrouble::RestUnreadable, last);
        // Folder dates are set after a cancel too, for the folders handled so far.
        for (const auto& [asked, used] : folders.renamedFolders)
            note(EntryTrouble::Renamed, asked, used);
        folders.applyDates();
    }

private:
    // Has to agree with the checks in handle(), or the progress total would count files that are
    // not written.
    bool writable(const Entry& e) const {
        return e.kind == Entry::Kind::File && !e.path.refused && e.supported &&
               e.size <= limits_.maxEntryBytes;
    }

    bool cancelled() {
        if (control_.cancel && control_.cancel->load()) {
            report_.outcome = UnpackReport::Outcome::Cancelled;
            return true;
        }
        return false;
    }

    void note(EntryTrouble t, const std::string& name, const std::string& detail = {},
              int code = 0) {
        report_.notes.push_back({t, name, detail, code});
    }

    void progress(const std::string& entry) {
        if (control_.progress)
            control_.progress({done_, total_, entry});
    }

    void handle(ArchiveReader& a, Folders& folders, const Entry& e) {
        const std::string& shown = e.path.shown;
        if (e.kind == Entry::Kind::Link)
            return note(EntryTrouble::Link, shown);
        // A refused folder is passed over without a note, unlike a refused file.
        if (e.path.refused)
            return e.kind == Entry::Kind::Folder ? void() : note(EntryTrouble::UnsafeName, shown);
        if (e.kind == Entry::Kind::Folder) {
            Folders::Opened o = folders.open(e.path.parts, e.path.parts.size());
            if (!o.fd)
                return note(EntryTrouble::WriteFailed, shown, {}, FileErrorCode(o.error));
            if (e.mtime && folders.created(o.actual))
                folders.date(o.actual, *e.mtime);
            return;
        }
        if (e.size > limits_.maxEntryBytes)
            return note(EntryTrouble::TooLarge, shown);
        if (!e.supported)
            return note(EntryTrouble::Unsupported, shown);
        writeFile(a, folders, e);
    }

    void writeFile(ArchiveReader& a, Folders& folders, const Entry& e) {
        const std::string& shown = e.path.shown;
        const std::vector<std::string>& parts = e.path.parts;
        // Leaves the last part out, as it is the file's own name; the entry must therefore have at
        // least one part.
        Folders::Opened dir = folders.open(parts, parts.size() - 1);
        if (!dir.fd)
            return note(EntryTrouble::WriteFailed, shown, {}, FileErrorCode(dir.error));

        // Shared by all unpackers in the process, so two running at once try different temporary
        // names; the process number keeps other processes apart.
        static std::atomic<unsigned> counter{0};
        std::string tmp;
        UniqueFd out;
        for (int attempt = 0; !out && attempt < 100; ++attempt) {
            tmp = ".lumika-unpack-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
            // O_EXCL makes the open fail on an existing name, and only that failure is worth
            // another number. The file lies in its final folder, so place() can rename it there
            // without copying.
            out.reset(::openat(dir.fd.get(), tmp.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               e.executable ? 0755 : 0644));
            if (!out && errno != EEXIST)
                break;
        }
        if (!out)
            return note(EntryTrouble::WriteFailed, shown, {}, FileErrorCode(errno));
        auto discard = [&] { ::unlinkat(dir.fd.get(), tmp.c_str(), 0); };

        progress(shown);
        a.beginData();
        std::vector<std::uint8_t> buf(Chunk);
        std::uint64_t count = 0;
        std::uint16_t crc = 0;
        // An entry of 150000 bytes is read as 65536, 65536 and 18928. Never asking past e.size
        // keeps a decoder from producing more than the header announced.
        while (count < e.size) {
            const std::size_t want =
                static_cast<std::size_t>(std::min<std::uint64_t>(Chunk, e.size - count));
            const std::size_t n = a.read(buf.data(), want);
            if (n == 0)
                break;
            // write() may take only part of the buffer, so the rest is offered again.
            for (std::size_t off = 0; off < n;) {
                const ssize_t w = ::write(out.get(), buf.data() + off, n - off);
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0) {
                    const int err = w < 0 ? errno : ENOSPC;
                    discard();
                    return note(EntryTrouble::WriteFailed, shown, {}, FileErrorCode(err));
                }
                off += static_cast<std::size_t>(w);
            }
            crc = crc16(crc, buf.data(), n);
            count += n;
            done_ += n;
            progress(shown);
            // Looked at after each chunk, so a large file can be stopped midway; its temporary
            // goes, while files placed before stay.
            if (cancelled()) {
                discard();
                return;
            }
        }
        // MacLHA data may lose its MacBinary header inside the library: shorter, and its CRC
        // is of the data before that, so only the length can be trusted there.
        const bool stripped = e.mac && count < e.size && !a.ranShort();
        // Tested before the CRC, so data missing from the archive is reported as cut off and not
        // as damaged.
        if (a.ranShort() && count < e.size) {
            discard();
            return note(EntryTrouble::Truncated, shown);
        }
        // Too few bytes without a short read mean the decoder gave up. An empty file skips the
        // loop and must have a stored CRC of 0.
        if (!stripped && (count != e.size || crc != e.crc)) {
            discard();
            return note(EntryTrouble::Damaged, shown);
        }
        // Done after the last write, which would otherwise set the date to now.
        if (e.mtime) {
            const timespec times[2] = {*e.mtime, *e.mtime};
            ::futimens(out.get(), times);
        }
        // Closed by hand because some file systems report a failed write only here, and UniqueFd
        // would ignore it.
        if (::close(out.release()) != 0) {
            const int err = errno;
            discard();
            return note(EntryTrouble::WriteFailed, shown, {}, FileErrorCode(err));
        }
        place(dir, e, tmp);
    }

    void place(Folders::Opened& dir, const Entry& e, const std::string& tmp) {
        const std::string& name = e.path.parts.back();
        int err = EEXIST;
        for (int n = 1; n < 1000 && err == EEXIST; ++n) {
            const std::string candidate = n == 1 ? name : NumberedName(name, n);
            err = placeNoReplace(dir.fd.get(), tmp.c_str(), candidate.c_str());
            // Only EEXIST goes on to the next number; another error fails the loop's condition and
            // falls through to the note below.
            if (err != 0)
                continue;
            std::vector<std::string> actual = dir.actual;
            actual.push_back(candidate);
            // The report lists the path really used, renamed folders and number included, relative
            // to the target.
            report_.written.push_back(join(actual, actual.size()));
            if (n > 1) {
                // The note keeps to the archive's displayed name: docs/read.me placed second is
                // told as "docs/read (2).me".
                const std::size_t slash = e.path.shown.rfind('/');
                const std::string shownDir =
                    slash == std::string::npos ? "" : e.path.shown.substr(0, slash + 1);
                const std::string shownName =
                    slash == std::string::npos ? e.path.shown : e.path.shown.substr(slash + 1);
                note(EntryTrouble::Renamed, e.path.shown, shownDir + NumberedName(shownName, n));
            }
            return;
        }
        ::unlinkat(dir.fd.get(), tmp.c_str(), 0);
        note(EntryTrouble::WriteFailed, e.path.shown, {}, FileErrorCode(err));
    }

    const LhaArchiver::Limits& limits_;
    const UnpackControl& control_;
    UnpackReport& report_;
    std::uint64_t total_ = 0, done_ = 0;
};

} // namespace

UnpackReport LhaArchiver::extract(const std::string& archive, const std::string& targetDir,
                                  const UnpackControl& control) {
    UnpackReport report;
    Unpacker u(limits_, control, report);
    // Both checks come before the target is made, so an unreadable archive or a full disk leaves
    // no empty folder behind.
    if (!u.survey(archive) || !u.fits(targetDir))
        return report;
    std::error_code ec;
    fs::create_directories(targetDir, ec);
    UniqueFd root(::open(targetDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root) {
        report.outcome = UnpackReport::Outcome::TargetFailed;
        // An error from creating the folder explains more than the failed open that follows from
        // it, so it goes first.
        report.code = FileErrorCode(ec ? ec.value() : errno);
        return report;
    }
    u.unpack(archive, root.get());
    return report;
}

} // namespace lumika
