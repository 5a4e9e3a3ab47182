/*
 * Keeps an INI-style file as a list of lines that hold their own bytes, so that a lookup or a
 * change by section and key leaves the other lines as they were. Reading splits the bytes and
 * parses each line once; the getters then find a line and decode its value, while the setters
 * replace or add lines in memory only, until a save writes the whole list back. Whether the file
 * began with the UTF-8 mark is settled at reading and governs the decoding and encoding after it.
 * The functions at the end handle raw bytes and turn errno values into the program's own
 * file-error codes.
 */
#include "core/profile_file.h"

#include "core/temporary_files.h"
#include "core/text_encoding.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumika {
namespace {

std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos)
        return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Folds case for ASCII letters only. Bytes from 0x80 up belong to multi-byte UTF-8 characters and
// must match exactly, so "ts1" equals "TS1" but a Japanese name matches only itself.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x < 0x80 && y < 0x80) {
            if (std::tolower(x) != std::tolower(y))
                return false;
        } else if (x != y) {
            return false;
        }
    }
    return true;
}

// A value as the file can hold it: on one line, and with each byte that is no character (of a
// path, say) as the code point such a byte reads as.
std::string oneLine(std::string_view value) {
    std::string v = DecodeUtf8Text(value);
    for (char& c : v)
        if (c == '\r' || c == '\n')
            c = ' ';
    return v;
}

} // namespace

// Reading strips the mark from a marked file, so its values no longer show that they are UTF-8 and
// must be told so here. In an unmarked file each value is judged by its own first bytes.
TextBytes ProfileFile::form() const {
    return utf8File_ ? TextBytes::Utf8 : TextBytes::ByTheirMark;
}

std::string ProfileFile::decode(std::string_view bytes) const {
    return ReadText(bytes, LineBreaks::AsInFile, form());
}

std::string ProfileFile::encode(std::string_view text, std::string_view before) const {
    return WriteText(text, before, LineBreaks::AsInFile, form());
}

// Takes off one pair of like quotes around the value. A lone quote or an unlike pair stays part of
// it. The view points into the line's raw text and is valid only while that line is unchanged.
std::string_view ProfileFile::valueBytes(const Line& l) {
    std::string_view v(l.raw.data() + l.valueStart, l.valueLength);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

ProfileFile::Line ProfileFile::parse(std::string raw) const {
    Line l;
    l.raw = std::move(raw);
    std::string_view t = trim(l.raw);
    if (t.empty() || t.front() == ';')
        return l;
    if (t.front() == '[') {
        auto close = t.find(']');
        l.kind = Line::Section;
        // Without a closing bracket the rest of the line is the name. For "[pach]" the bracket is
        // at 5, so the 4 characters from 1 are taken.
        l.name = decode(trim(t.substr(1, close == std::string_view::npos ? t.npos : close - 1)));
        return l;
    }
    auto eq = t.find('=');
    if (eq == std::string_view::npos)
        return l;
    l.kind = Line::Key;
    l.name = decode(trim(t.substr(0, eq)));
    std::string_view v = trim(t.substr(eq + 1));
    // The value is kept as an offset into `raw`, not as a pointer, so it survives moving or
    // copying the line. For "  TS1 = 1 " the start is 8 and the length 1. An empty value is set to
    // the end of `raw`, because the trimmed view of nothing no longer points into it.
    l.valueStart = v.empty() ? l.raw.size() : static_cast<std::size_t>(v.data() - l.raw.data());
    l.valueLength = v.size();
    return l;
}

Result<ProfileFile> ProfileFile::Read(const std::string& path) {
    Result<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
        return bytes.error();
    ProfileFile p;
    p.path_ = path;
    std::string all = std::move(bytes).value();
    // The mark is removed before splitting, or it would stick to the first line and hide a section
    // header there; save() puts it back.
    if (HasUtf8Mark(all)) {
        p.utf8File_ = true;
        all.erase(0, Utf8Mark.size());
    }
    // A DOS end-of-file mark stays last: a reader that stops at it would miss lines after it.
    const std::size_t end = all.find_last_not_of('\x1A');
    p.endMark_ = all.substr(end == std::string::npos ? 0 : end + 1);
    all.resize(all.size() - p.endMark_.size());
    // Nothing is left to split, and the look at the last character below needs at least one.
    if (all.empty())
        return p;
    auto firstLf = all.find('\n');
    // The first line feed decides the break that lines added later will get.
    if (firstLf != std::string::npos)
        p.eol_ = (firstLf > 0 && all[firstLf - 1] == '\r') ? "\r\n" : "\n";
    p.endsWithEol_ = all.back() == '\n';
    std::size_t start = 0;
    while (start < all.size()) {
        auto lf = all.find('\n', start);
        std::size_t end = lf == std::string::npos ? all.size() : lf;
        std::size_t len = end - start;
        // Each line keeps its own break, so a file whose lines end in different ways (or whose
        // last line ends in a lone CR) saves back byte for byte.
        std::string eol = lf == std::string::npos ? "" : "\n";
        if (!eol.empty() && len > 0 && all[start + len - 1] == '\r') {
            --len;
            eol = "\r\n";
        }
        p.lines_.push_back(p.parse(all.substr(start, len)));
        p.lines_.back().end = std::move(eol);
        // After a final line feed this equals the size and ends the loop, so no empty extra line
        // arises.
        start = lf == std::string::npos ? all.size() : lf + 1;
    }
    return p;
}

ProfileFile ProfileFile::Load(const std::string& path) {
    Result<ProfileFile> read = Read(path);
    if (read)
        return std::move(read).value();
    ProfileFile p;
    p.path_ = path;
    // A missing file is an ordinary empty profile. Any other failure is remembered so that save()
    // refuses, since writing would replace content that could not be read.
    if (read.error().code != FileNotFound)
        p.readFailure_ = read.error();
    return p;
}

// Returns the header, the first matching key and the last non-blank line of the section, with npos
// for what is not there. Keys above the first header are never matched, and of duplicate keys the
// first counts.
ProfileFile::Found ProfileFile::find(std::string_view section, std::string_view key) const {
    Found f;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (l.kind == Line::Section) {
            if (f.sectionLine != npos)
                break; // the first matching section wins
            if (equalsNoCase(l.name, section))
                f.sectionLine = f.lastLine = i;
            continue;
        }
        if (f.sectionLine == npos)
            continue;
        // Trailing blank lines do not count, so a new key goes in above the gap that separates
        // this section from the next.
        if (!trim(l.raw).empty())
            f.lastLine = i;
        if (f.keyLine == npos && l.kind == Line::Key && equalsNoCase(l.name, key))
            f.keyLine = i;
    }
    return f;
}

const ProfileFile::Line* ProfileFile::keyLine(std::string_view section,
                                              std::string_view key) const {
    Found f = find(section, key);
    return f.keyLine == npos ? nullptr : &lines_[f.keyLine];
}

bool ProfileFile::hasKey(std::string_view section, std::string_view key) const {
    return keyLine(section, key) != nullptr;
}

std::string ProfileFile::getString(std::string_view section, std::string_view key,
                                   std::string_view def, std::size_t bufferSize) const {
    // Also keeps `bufferSize - 1` below from wrapping round. That one byte less is the place a C
    // buffer gives its terminating null, so a size of 10 yields at most 9 CP932 bytes.
    if (bufferSize == 0)
        return {};
    const Line* l = keyLine(section, key);
    if (bufferSize == WholeValue)
        return l ? decode(valueBytes(*l)) : std::string(def);
    if (!l)
        return CutToCp932Bytes(def, bufferSize - 1);
    std::string_view v = valueBytes(*l);
    // Decode no more than the buffer can take (a character is at most 3 UTF-8 bytes per CP932
    // byte), so a 10 MB line costs nothing. What the cut splits lies beyond the buffer.
    const std::size_t mark = HasUtf8Mark(v) ? Utf8Mark.size() : 0;
    v = v.substr(0, std::min(v.size(), mark + 3 * bufferSize + 4));
    const std::string value = decode(v);
    return CutToCp932Bytes(value, bufferSize - 1);
}

// Asks for the whole value, so a long path is never cut.
std::string ProfileFile::getPath(std::string_view section, std::string_view key,
                                 std::string_view def) const {
    return EncodeUtf8Text(getString(section, key, def, WholeValue));
}

// Reads an optional sign and the leading digits and ignores what follows: "12abc" gives 12, while
// "abc", a lone "-" or an empty value gives `def`.
int ProfileFile::getInt(std::string_view section, std::string_view key, int def) const {
    const Line* l = keyLine(section, key);
    if (!l)
        return def;
    std::string_view v(l->raw.data() + l->valueStart, l->valueLength);
    std::size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+'))
        negative = v[i++] == '-';
    if (i >= v.size() || v[i] < '0' || v[i] > '9')
        return def;
    long long n = 0;
    // Stops growing at INT_MAX + 1, so a long row of digits cannot overflow, yet "-2147483648"
    // still comes out exactly. "99999999999" ends as INT_MAX after the clamp.
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i)
        n = std::min<long long>(n * 10 + (v[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    n = negative ? -n : n;
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

void ProfileFile::setString(std::string_view section, std::string_view key,
                            std::string_view value) {
    const std::string text = oneLine(value);
    Found f = find(section, key);
    if (f.keyLine != npos) {
        const Line& old = lines_[f.keyLine];
        // Compares the decoded text without its quotes, so setting abc over "abc" keeps the
        // quotes; a value that does change is written without them.
        if (decode(valueBytes(old)) == text)
            return; // unchanged: its bytes stay as the file has them
        // Keep the key as the file spells it.
        std::string_view t = trim(old.raw);
        std::string keyText(trim(t.substr(0, t.find('='))));
        // Copied first, because `old` refers to the line that the assignment below overwrites, and
        // a freshly parsed line has no break of its own.
        std::string end = old.end;
        // What the value still has of its old text keeps its bytes.
        lines_[f.keyLine] = parse(keyText + "=" + encode(text, valueBytes(old)));
        lines_[f.keyLine].end = std::move(end);
    } else if (f.sectionLine != npos) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(f.lastLine + 1),
                      parse(encode(key) + "=" + encode(text)));
    } else {
        // A header and key added here have no break of their own; save() supplies it.
        lines_.push_back(parse("[" + encode(oneLine(section)) + "]"));
        lines_.push_back(parse(encode(key) + "=" + encode(text)));
    }
}

void ProfileFile::setInt(std::string_view section, std::string_view key, int value) {
    setString(section, key, std::to_string(value));
}

// Writes the whole file even when nothing changed, and returns the remembered read failure instead
// if there was one.
Status ProfileFile::save() const {
    if (!readFailure_)
        return readFailure_;
    std::string out(utf8File_ ? Utf8Mark : std::string_view());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i].raw;
        // A line's own break comes first. A line without one gets the file's usual break if
        // another line follows: "[a]", "x=1" without a final break, plus a new "y=2", saves as
        // three lines, again with no break at the end.
        if (!lines_[i].end.empty())
            out += lines_[i].end;
        else if (i + 1 < lines_.size() || endsWithEol_)
            out += eol_;
    }
    return WriteFileAtomically(path_, out + endMark_);
}

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view def, std::size_t bufferSize) {
    return ProfileFile::Load(path).getString(section, key, def, bufferSize);
}

int ReadProfileInt(const std::string& path, std::string_view section, std::string_view key,
                   int def) {
    return ProfileFile::Load(path).getInt(section, key, def);
}

// Loads and rewrites the file on each call; a file that exists but could not be read is reported
// by save() and left alone.
Status WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view value) {
    ProfileFile p = ProfileFile::Load(path);
    p.setString(section, key, value);
    return p.save();
}

// Must list each code that FileErrorCode assigns below, or another errno with the same number
// could pass for it.
bool IsFileErrorCode(int code) {
    for (const int own : {52, 53, 58, 61, 64, 68, 70, 71, 75, 76})
        if (code == own)
            return true;
    return false;
}

int FileErrorCode(int err) {
    switch (err) {
    case ENOENT:
        return 53;
    case EACCES:
    case EPERM:
        return 70;
    case EROFS:
        return 75;
    case ENOTDIR:
        return 76;
    case EEXIST:
        return 58;
    case ENOSPC:
    case EDQUOT:
        return 61;
    case ENAMETOOLONG:
    case EINVAL:
        return 64;
    case ENODEV:
        return 68;
    case ENOMEDIUM:
        return 71;
    default:
        // Another errno keeps its own number, unless that number is one of the codes above:
        // EPROTO (71) must not read as "drive not ready", nor ENODATA (61) as "disk full".
        return IsFileErrorCode(err) ? UnlistedSystemError + err : err;
    }
}

Error FileError(int err, const std::string& path) {
    return Error{FileErrorCode(err), path + ": " + std::strerror(err)};
}

// Reads up to `max` bytes; a longer file is cut there without an error.
Result<std::string> ReadFileBytes(const std::string& path, std::size_t max) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileError(errno, path);
    // The error arrives as an argument, taken before close() can change errno.
    auto fail = [&](int err) {
        ::close(fd);
        return FileError(err, path);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(errno);
    // Opening a directory for reading succeeds, so it has to be turned away here.
    if (S_ISDIR(st.st_mode))
        return fail(EISDIR);
    std::string bytes;
    constexpr std::size_t Chunk = 64 * 1024;
    while (bytes.size() < max) {
        const std::size_t at = bytes.size();
        // Grows the string for the next read and shrinks it afterwards to what arrived. With a
        // `max` of 100000, full reads ask for 65536 bytes and then 34464.
        bytes.resize(at + std::min(Chunk, max - at));
        const ssize_t n = ::read(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (n < 0)
            return fail(errno);
        bytes.resize(at + static_cast<std::size_t>(n));
        if (n == 0)
            break;
    }
    ::close(fd);
    return bytes;
}

// Fills a temporary file, flushes it and only then renames it over the target, so a reader finds
// either the old content or the new, never a part. A failure before the rename leaves the old file
// untouched.
Status WriteFileAtomically(const std::string& path, std::string_view bytes) {
    auto fail = [&path](int err) { return Status(FileError(err, path)); };
    // Through a symbolic link the file it names is replaced and the link stays.
    const std::string file = FollowLinks(path);
    std::string tmpl = TemporaryTemplateFor(file);
    // mkstemp writes the name it chose into `tmpl`, which the later rename and unlink calls rely
    // on.
    int fd = mkstemp(tmpl.data());
    if (fd < 0)
        return fail(errno);
    struct stat st {};
    // mkstemp makes the file private to its owner, so the mode of the file being replaced is
    // carried over, or 0644 set for a new one.
    fchmod(fd, stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // errno is saved before close() and unlink() can alter it. A write that takes nothing
            // sets no errno and is reported as a full disk.
            int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(tmpl.c_str());
            return fail(err);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        return fail(err);
    }
    if (::rename(tmpl.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        return fail(err);
    }
    // Make the rename itself durable.
    std::string dir = file.substr(0, file.find_last_of('/') + 1);
    // A bare file name has no directory part and means the current folder. Failure here is not
    // reported, as the new file is already in place.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return Status::ok();
}

} // namespace lumika
