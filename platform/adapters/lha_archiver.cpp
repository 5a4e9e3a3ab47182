/*
 * Unpacks an archive into a folder in two passes over its headers. The first adds up the sizes of
 * the entries that would be written, so that an unreadable archive or a full disk is told before
 * the target folder is created. The second turns each header into an Entry, sorts out links,
 * refused names, oversized and undecodable entries, and decodes the rest into a temporary file
 * beside its destination. That file gets its real name once its length and CRC match, so a damaged
 * or cancelled entry leaves nothing under that name. Trouble with one entry becomes a note in the
 * shared report and the pass goes on.
 */
#include "lha_archiver.h"

#include "adapters/lha_archive_reader.h"
#include "adapters/lha_entry_name.h"
#include "adapters/mac_binary.h"
#include "adapters/unique_fd.h"
#include "adapters/unpack_folders.h"
#include "core/profile_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumika {
namespace {

// Also the longest stretch decoded between two progress reports and cancel checks.
constexpr std::size_t Chunk = 64 * 1024;
constexpr std::size_t UsualNameMax = 255; // where the file system does not say

// One entry as we will treat it.
struct Entry {
    EntryPath path;
    enum class Kind { File, Folder, Link } kind = Kind::File;
    std::uint64_t size = 0;
    bool supported = true;
    // Created with this mode, the umask applying: the stored read, write and run bits where the
    // archive keeps Unix modes (never set-id or sticky), else the usual one of a new file.
    mode_t mode = 0644;
    bool mac = false; // made by MacLHA: a MacBinary header may come before the data
    MacEntryFacts macFacts;
    std::uint16_t crc = 0;
    std::optional<timespec> mtime;
};

// The name comes from the raw header bytes, not from the library's own filename and path fields,
// so that the rules of EntryPathOf decide where the entry goes.
Entry describe(LHAFileHeader* h) {
    Entry e;
    const RawEntryName raw = ReadRawEntryName(h->raw_data, h->raw_data_len, h->header_level);
    e.path = EntryPathOf(raw);
    const bool perms = LHA_FILE_HAVE_EXTRA(h, LHA_FILE_UNIX_PERMS);
    // Links are tested before folders, so an entry with a link target is a link whatever its
    // method says.
    if (h->symlink_target || (perms && (h->unix_perms & S_IFMT) == S_IFLNK))
        e.kind = Entry::Kind::Link;
    else if (std::strcmp(h->compress_method, LHA_COMPRESS_TYPE_DIR) == 0)
        e.kind = Entry::Kind::Folder;
    // The 64-bit size header wins over the ordinary length field; limits, totals and the final
    // length check all use this one value.
    e.size = raw.hasLargeSize ? raw.largeSize : h->length;
    // Folders and links have no data to decode, so their method is not looked up.
    e.supported = e.kind != Entry::Kind::File || lha_decoder_for_name(h->compress_method);
    if (perms)
        e.mode = static_cast<mode_t>(h->unix_perms & 0777);
    e.mac = h->os_type == LHA_OS_TYPE_MACOS;
    if (e.mac)
        e.macFacts = {h->filename ? h->filename : "", e.size, h->timestamp};
    e.crc = h->crc;
    if (LHA_FILE_HAVE_EXTRA(h, LHA_FILE_WINDOWS_TIMESTAMPS) && h->win_modification_time) {
        // A tick is 100 ns. With t = From1601 + 15000001 the quotient is 1 second and the
        // remainder 5000001, times 100 gives 500000100 ns. The test before the subtraction keeps
        // an earlier time from wrapping around; such an entry gets no date.
        constexpr std::uint64_t From1601 = 116444736000000000ULL; // 100 ns ticks to 1970
        const std::uint64_t t = h->win_modification_time;
        if (t >= From1601)
            e.mtime = timespec{static_cast<time_t>((t - From1601) / 10000000),
                               static_cast<long>((t - From1601) % 10000000 * 100)};
    } else if (h->timestamp) {
        e.mtime = timespec{static_cast<time_t>(h->timestamp), 0};
    }
    return e;
}

// Places `tmp` under `name` in `dir` unless `name` exists; returns 0 or an errno value.
int placeNoReplace(int dir, const char* tmp, const char* name) {
    if (::renameat2(dir, tmp, dir, name, RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL is a file system that does not know the flag, ENOSYS a kernel without the call. Other
    // errors, EEXIST among them, are final answers.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without the no-replace rename: a hard link fails on an existing name too.
    if (::linkat(dir, tmp, dir, name, 0) == 0) {
        ::unlinkat(dir, tmp, 0);
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // Reached where hard links are not possible either. AT_SYMLINK_NOFOLLOW makes a dangling link
    // count as an existing name.
    struct stat st {};
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(dir, tmp, dir, name) == 0 ? 0 : errno;
}

std::optional<std::uint64_t> systemFreeBytes(const std::string& dir) {
    struct statvfs s {};
    if (::statvfs(dir.c_str(), &s) != 0)
        return std::nullopt;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. The cast comes
    // first so that the product is computed in 64 bits.
    return static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize;
}

// The nearest folder of `dir` that exists already: the one whose disk the files will use.
std::string existingAncestor(const std::string& dir) {
    std::error_code ec;
    fs::path p = fs::absolute(dir, ec);
    // The root is its own parent, which ends the climb. For "/a/b/c" with only "/a" present, p
    // goes from "/a/b/c" to "/a/b" to "/a".
    while (!p.empty() && !fs::exists(p, ec) && p.has_parent_path() && p.parent_path() != p)
        p = p.parent_path();
    return p.string();
}

// Where the bytes of the decoded stream that make the file lie: all of them, or one fork
// after a MacBinary header.
struct Kept {
    // A half-open range, [from, to), in offsets of the decoded stream.
    std::uint64_t from = 0, to = 0;
};

// Serves one extraction, called in the order survey(), fits(), unpack(): survey() fills total_,
// which fits() compares with the free space and unpack() reports progress against.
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
        // When the free space cannot be learned the archive counts as fitting; a disk that fills
        // up then shows as a refused write on the entry concerned.
        const auto free = limits_.freeBytes ? limits_.freeBytes(probe) : systemFreeBytes(probe);
        if (free && total_ > *free) {
            report_.outcome = UnpackReport::Outcome::NoSpace;
            report_.needed = total_;
            report_.available = *free;
            return false;
        }
        return true;
    }

    void unpack(const std::string& archive, int root) {
        // fpathconf gives -1 both for an error and for no fixed limit, and either way the usual
        // maximum is used.
        const long nameMax = ::fpathconf(root, _PC_NAME_MAX);
        nameMax_ = nameMax > 0 ? static_cast<std::size_t>(nameMax) : UsualNameMax;
        ArchiveReader a(archive);
        UnpackFolders folders(root, nameMax_);
        std::string last;
        while (LHAFileHeader* h = a.next()) {
            if (cancelled())
                break;
            const Entry e = describe(h);
            last = e.path.shown;
            handle(a, folders, e);
            // writeFile() may have seen the cancel in the middle of an entry, and it tells so
            // through the outcome.
            if (report_.outcome == UnpackReport::Outcome::Cancelled)
                break;
        }
        // A Truncated note on the last entry already tells that the archive broke off, so
        // RestUnreadable would report the same break twice.
        const bool toldCut = !report_.notes.empty() &&
                             report_.notes.back().trouble == EntryTrouble::Truncated &&
                             report_.notes.back().name == last;
        if (report_.outcome != UnpackReport::Outcome::Cancelled && !toldCut && !a.endedCleanly())
            note(EntryTrouble::RestUnreadable, last);
        report_.notes.insert(report_.notes.end(), folders.notes.begin(), folders.notes.end());
        // Comes after all the writing, because creating a file in a folder changes that folder's
        // modification time. It runs after a cancel too.
        folders.applyDates();
    }

private:
    // Must accept the same entries that handle() passes on to writeFile(); otherwise total_ would
    // not match the work done.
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

    // A write the file system refused, with errno `err`.
    void noteRefusal(const std::string& name, int err) {
        if (err == ENAMETOOLONG)
            return note(EntryTrouble::NameTooLong, name);
        note(EntryTrouble::WriteFailed, name, {}, FileErrorCode(err));
    }

    void progress(const std::string& entry) {
        if (control_.progress)
            control_.progress({done_, total_, entry});
    }

    // The order of the tests matters: a refused path may have no parts at all, and writeFile()
    // takes the last part without looking, so refusal is settled before any path is opened.
    void handle(ArchiveReader& a, UnpackFolders& folders, const Entry& e) {
        const std::string& shown = e.path.shown;
        if (e.kind == Entry::Kind::Link)
            return note(EntryTrouble::Link, shown);
        if (e.path.refused) {
            if (e.kind == Entry::Kind::Folder)
                return; // the files inside tell what is refused
            // Without a ".." nothing was left of the name, so the shown path is empty and the
            // stored one is told instead: "C:\" has asStored "C:".
            return note(e.path.climbsOut ? EntryTrouble::UnsafeName : EntryTrouble::NoName,
                        e.path.climbsOut ? shown : e.path.asStored);
        }
        if (e.kind == Entry::Kind::Folder) {
            UnpackFolders::Opened o = folders.open(e.path.parts, e.path.parts.size());
            if (!o.fd)
                return noteRefusal(shown, o.error);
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

    void writeFile(ArchiveReader& a, UnpackFolders& folders, const Entry& e) {
        const std::string& shown = e.path.shown;
        const std::vector<std::string>& parts = e.path.parts;
        // The last part is the file itself; only the parts before it are opened as folders.
        UnpackFolders::Opened dir = folders.open(parts, parts.size() - 1);
        if (!dir.fd)
            return noteRefusal(shown, dir.error);
        const std::unique_ptr<EntryData> data = a.data(e.size);
        if (!data->ok())
            return note(EntryTrouble::Unsupported, shown);

        // Shared by all unpackers of the process, so that two running at once do not try the same
        // name; the process id keeps other processes apart.
        static std::atomic<unsigned> counter{0};
        std::string tmp;
        UniqueFd out;
        // EEXIST, say from a file left by an earlier process with the same id, moves on to the
        // next number. Another error would come back each time, so it ends the loop with errno
        // still set for the note below.
        for (int attempt = 0; !out && attempt < 100; ++attempt) {
            tmp = ".lumika-unpack-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
            // The temporary file lies in the destination folder, since neither a rename nor a hard
            // link can cross file systems. O_EXCL keeps an existing file from being opened. A mode
            // without the write bit does no harm here: it binds later opens, not this descriptor.
            out.reset(::openat(dir.fd.get(), tmp.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, e.mode));
            if (!out && errno != EEXIST)
                break;
        }
        if (!out)
            return noteRefusal(shown, errno);
        auto discard = [&] { ::unlinkat(dir.fd.get(), tmp.c_str(), 0); };

        progress(shown);
        std::vector<std::uint8_t> buf(Chunk);
        Kept kept{0, e.size};
        for (std::uint64_t at = 0;;) {
            const std::size_t n = data->read(buf.data(), buf.size());
            if (n == 0)
                break;
            // A MacBinary header can only stand at the very start, so just the first block is
            // examined, and only when it holds the whole header.
            if (at == 0 && e.mac && n >= MacBinaryHeaderBytes)
                if (const auto fork = MacBinaryForkLength(buf.data(), e.macFacts))
                    kept = {MacBinaryHeaderBytes, MacBinaryHeaderBytes + *fork};
            // The part of this block, [at, at + n), that lies in the kept range. If kept were
            // {128, 1128} and the first block 65536 bytes, from = 128 and to = 1128: 1000 bytes
            // are written, starting at buf + 128. Later blocks give from > to and write nothing,
            // but are still decoded for the CRC.
            const std::uint64_t from = std::max(at, kept.from), to = std::min(at + n, kept.to);
            for (std::uint64_t off = from; off < to;) {
                // A write may take fewer bytes than asked, so off moves on by what was accepted
                // and the rest is tried again.
                const ssize_t w = ::write(out.get(), buf.data() + (off - at), to - off);
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0) {
                    const int err = w < 0 ? errno : ENOSPC;
                    discard();
                    return noteRefusal(shown, err);
                }
                off += static_cast<std::uint64_t>(w);
            }
            at += n;
            // Counts decoded bytes, not written ones, because total_ is a sum of whole entry
            // sizes.
            done_ += n;
            progress(shown);
            if (cancelled()) {
                discard();
                return;
            }
        }
        // The whole decoded stream is checked, a MacBinary header and the fork left out
        // included: that is what the archive's length and CRC are of.
        if (data->length() != e.size || data->crc() != e.crc) {
            discard();
            return note(data->cutShort() ? EntryTrouble::Truncated : EntryTrouble::Damaged, shown);
        }
        // Set after the last write, which would change the time again, and while the descriptor is
        // still open.
        if (e.mtime) {
            const timespec times[2] = {*e.mtime, *e.mtime};
            ::futimens(out.get(), times);
        }
        // Some file systems report a failed write only at close, so the result counts. release()
        // gives the descriptor up first, so that UniqueFd does not close it a second time.
        if (::close(out.release()) != 0) {
            const int err = errno;
            discard();
            return noteRefusal(shown, err);
        }
        place(dir, e, tmp);
    }

    void place(UnpackFolders::Opened& dir, const Entry& e, const std::string& tmp) {
        const std::string& name = e.path.parts.back();
        int err = EEXIST;
        // Goes on only while the name is taken. With "a.txt" present, n = 1 gives EEXIST and n = 2
        // tries "a (2).txt". Any other error, or 999 taken names, leaves the loop and the
        // temporary file is removed.
        for (int n = 1; n < 1000 && err == EEXIST; ++n) {
            const std::string candidate = CandidateName(name, n, nameMax_);
            err = placeNoReplace(dir.fd.get(), tmp.c_str(), candidate.c_str());
            if (err != 0)
                continue;
            // The report tells the folders really used, as dir.actual holds them, not those the
            // archive names.
            std::vector<std::string> actual = dir.actual;
            actual.push_back(candidate);
            report_.written.push_back(JoinedPath(actual));
            if (e.path.rootDropped)
                note(EntryTrouble::RootDropped, e.path.asStored, e.path.shown);
            // A name both shortened and numbered gets the one note Shortened, whose detail shows
            // the final path with its number.
            if (CandidateIsCut(candidate, name, n))
                note(EntryTrouble::Shortened, e.path.shown, ShownPath(actual));
            else if (n > 1)
                note(EntryTrouble::Renamed, e.path.shown, ShownPath(actual));
            return;
        }
        ::unlinkat(dir.fd.get(), tmp.c_str(), 0);
        noteRefusal(e.path.shown, err);
    }

    // Borrowed from extract() and its caller, which must keep them alive as long as the Unpacker.
    const LhaArchiver::Limits& limits_;
    const UnpackControl& control_;
    UnpackReport& report_;
    std::size_t nameMax_ = UsualNameMax;
    std::uint64_t total_ = 0, done_ = 0;
};

} // namespace

UnpackReport LhaArchiver::extract(const std::string& archive, const std::string& targetDir,
                                  const UnpackControl& control) {
    UnpackReport report;
    Unpacker u(limits_, control, report);
    if (!u.survey(archive) || !u.fits(targetDir))
        return report;
    std::error_code ec;
    // Its failure is not acted on here: the open below decides. If that fails, ec, when set, is
    // the earlier cause and is reported before errno.
    fs::create_directories(targetDir, ec);
    UniqueFd root(::open(targetDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root) {
        report.outcome = UnpackReport::Outcome::TargetFailed;
        report.code = FileErrorCode(ec ? ec.value() : errno);
        return report;
    }
    u.unpack(archive, root.get());
    return report;
}

} // namespace lumika
