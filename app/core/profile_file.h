#pragma once
// Profile (INI) files with the behaviour Windows gives them: case-insensitive sections and keys,
// the first match wins, reads cut to a buffer length, integers read from their leading digits,
// every other line and comment kept as it was, new keys appended to their section.
// Text follows the system's text policy (core/text_encoding.h): values are CP932, a value that
// begins with the UTF-8 mark (or every value, when the file begins with it) is UTF-8, and
// setting a value to what it already reads leaves its bytes as they are (0xED40 stays 0xED40,
// a byte CP932 does not define stays that byte); a changed value keeps the bytes of what it
// still has of the old one (core/kept_text.h). A value CP932 cannot hold, such as a path
// whose name is not UTF-8, is written behind the mark and reads back as the same bytes.
// A final DOS end-of-file mark (0x1A) stays at the very end, behind any line added.
// A save replaces the whole file atomically, so a crash or a full disk never leaves a
// half-written file behind.

#include "core/kept_text.h"
#include "core/result.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace lumika {

// A buffer length that takes a value whole: passwords, names and paths are never cut.
inline constexpr std::size_t WholeValue = static_cast<std::size_t>(-1);

class ProfileFile {
public:
    // Reads `path`, or tells why it could not: missing (53), not allowed (70), a folder, …
    static Result<ProfileFile> Read(const std::string& path);

    // Reads `path`; a missing file gives an empty profile that saves to `path`. So does a file
    // that is there but cannot be read, whose save then fails with that cause instead of
    // writing over the keys it could not read.
    static ProfileFile Load(const std::string& path);

    // The value of `key` in `section`, or `def` when either is missing. Like a read into a
    // buffer of `bufferSize` bytes: at most bufferSize − 1 bytes of CP932 text come back,
    // never half a character; with WholeValue all of it.
    std::string getString(std::string_view section, std::string_view key, std::string_view def,
                          std::size_t bufferSize) const;

    // A path or command line: the whole value, as bytes (file names need not be text). A byte
    // that is no character is that byte again.
    std::string getPath(std::string_view section, std::string_view key, std::string_view def) const;

    // The leading integer of the value ("2287.5" reads 2287, " -12x" reads −12); `def` when the
    // key is missing or the value does not start with a number.
    int getInt(std::string_view section, std::string_view key, int def) const;

    bool hasKey(std::string_view section, std::string_view key) const;

    // Sets `key` in `section`, replacing the first existing entry or appending a new one; an
    // entry that already reads as `value` is left as it stands. Line breaks in the value
    // become spaces: a value can never add lines to the file.
    void setString(std::string_view section, std::string_view key, std::string_view value);
    void setInt(std::string_view section, std::string_view key, int value);

    // Writes the whole file atomically (temporary file beside it, flushed, then renamed).
    Status save() const;

    // Why Load found the file but could not read it; ok otherwise.
    const Status& readFailure() const { return readFailure_; }

    const std::string& path() const { return path_; }

private:
    // One line of the file: its bytes as they stand (without the line end) and what it is.
    struct Line {
        enum Kind { Other, Section, Key } kind = Other;
        std::string raw;
        std::string end;             // the line break after it in the file; empty for a new line
        std::string name;            // section or key name, as UTF-8
        std::size_t valueStart = 0;  // key lines: offset of the value in `raw`
        std::size_t valueLength = 0; // key lines: length of the trimmed value
    };
    Line parse(std::string raw) const;
    TextBytes form() const;
    std::string decode(std::string_view bytes) const;
    // `text`'s bytes, keeping those of what it has of the text `before` reads as.
    std::string encode(std::string_view text, std::string_view before = {}) const;
    // A key line's value bytes, without the quotes around it.
    static std::string_view valueBytes(const Line& l);

    struct Found {
        std::size_t sectionLine = npos; // line of the section header
        std::size_t keyLine = npos;     // line of the key, within that section
        std::size_t lastLine = npos;    // last non-blank line of the section
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    Found find(std::string_view section, std::string_view key) const;
    const Line* keyLine(std::string_view section, std::string_view key) const;

    std::string path_;
    std::vector<Line> lines_;
    std::string eol_ = "\r\n"; // the file's first line break, given to new lines
    bool endsWithEol_ = true;
    bool utf8File_ = false; // the file begins with the UTF-8 mark: all of it is UTF-8
    std::string endMark_;   // the DOS end-of-file marks (0x1A) the file ends in
    Status readFailure_;
};

// One-shot helpers for occasional reads and writes of a single key.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view def, std::size_t bufferSize);
int ReadProfileInt(const std::string& path, std::string_view section, std::string_view key,
                   int def);
Status WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view value);

// Up to `max` bytes from the start of the file `path`, or why they could not be read: missing
// (53), not allowed (70), a folder (EISDIR), …
Result<std::string> ReadFileBytes(const std::string& path,
                                  std::size_t max = static_cast<std::size_t>(-1));

// Writes `bytes` to `path` atomically: a temporary file in the same folder, flushed to disk,
// then renamed over the old file. On failure the old file is untouched.
Status WriteFileAtomically(const std::string& path, std::string_view bytes);

// Maps an errno value to the numeric file-error code the messages are classified by.
int FileErrorCode(int err);
// The program's own file-error codes (53 missing, 70 not allowed, …) that FileErrorCode gives.
bool IsFileErrorCode(int code);
// An errno value whose number is one of those codes is reported above this base instead.
inline constexpr int UnlistedSystemError = 1000;

// The code of a file that is not there: for most readers no failure, only nothing to read.
inline constexpr int FileNotFound = 53;

// The Error of a failed file operation on `path`: FileErrorCode(err), and the system's words
// with the path for the log.
Error FileError(int err, const std::string& path);

} // namespace lumika
