#pragma once
// The name of an LZH entry, read from its header's own bytes: the archive's case kept, folders
// split only where a separator is not the second byte of a CP932 character, the Unicode name
// headers preferred when present, and every part turned into a file-system name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumika {

// The naming fields found in one raw header.
struct RawEntryName {
    std::string fileBytes; // the base name field (levels 0, 1) or the file-name header
    std::string dirBytes;  // the folder-name header (0xFF between folders)
    std::u16string fileUnicode, dirUnicode;
    bool hasFileUnicode = false, hasDirUnicode = false;
    bool hasLargeSize = false; // the 64-bit size header
    std::uint64_t largeSize = 0;
};

// Reads the naming fields of a raw header of the given level (the bytes as the archive holds
// them, extended headers included). Fields that do not fit in `len` are left out.
RawEntryName ReadRawEntryName(const std::uint8_t* raw, std::size_t len, int level);

struct EntryPath {
    std::vector<std::string> parts; // file-system names, folders first
    std::string shown;              // the whole path as text for messages, "/" between parts
    bool refused = false;           // ".." somewhere, or nothing left
    bool climbsOut = false;         // refused for a ".."
    bool rootDropped = false;       // it began with a drive letter or a separator
    std::string asStored;           // the path as stored, as text, "/" between parts
};

// The path below the target: a leading "/" and a drive letter are dropped, "." and empty
// parts skipped, ".." refuses the entry. Each byte part becomes UTF-8 when it is CP932 text,
// and keeps its raw bytes otherwise.
EntryPath EntryPathOf(const RawEntryName& name);

// "NAME.EXT" → "NAME (n).EXT": the name tried when `name` is taken.
std::string NumberedName(const std::string& name, int n);

// `name` when it fits in `maxBytes`; else its base cut between two characters and marked with
// "…" before its extension (a name in raw bytes, not UTF-8, is cut between CP932 characters
// and marked with "~").
std::string FitName(const std::string& name, std::size_t maxBytes);

// The n-th name tried for a file or folder called `name` in a folder whose names hold at most
// `maxBytes`: FitName(name) first, then numbered ones that fit too.
std::string CandidateName(const std::string& name, int n, std::size_t maxBytes);
// Whether `candidate`, the n-th name tried for `name`, had to be shortened.
bool CandidateIsCut(const std::string& candidate, const std::string& name, int n);

// The parts of a CP932 byte name between "\", "/" and 0xFF separators; a "\" that is the
// second byte of a double-byte character stays inside its part.
std::vector<std::string> SplitCp932Path(const std::string& bytes);

} // namespace lumika
