#pragma once
// Files handed to the character: the names a drop delivers, split as the program shows them,
// the failures of the file operations in words, and the texts of the questions. Paths are the
// bytes the file system has; they become text only to be shown (NameForDisplay).

#include "core/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumika {

struct DroppedFile {
    std::string path; // full path
    std::string dir;  // folder with a trailing "/"
    std::string name; // the part after the last "/"
};

// The local files of a text/uri-list, as the bytes their names have on disk: each
// "file://host/path" line percent-decoded byte by byte. Comments, other schemes, other hosts
// than "", "localhost" and `hostName`, and names holding a NUL byte are left out.
std::vector<std::string> LocalPathsFromUriList(std::string_view uriList, std::string_view hostName);

// A file name or path as text to show: as it is when it is UTF-8, else read as CP932, the
// code page of names from old disks and archives.
std::string ShownFileName(std::string_view bytes);

// The folder part, without its trailing "/" ("/a/b.txt" → "/a"), and the name part. Only "/"
// separates: ":" and "\" are ordinary characters of a Linux file name.
std::string DirectoryPart(const std::string& path);
std::string NamePart(const std::string& path);

// The name split at its first ".": the extension is what follows it (empty without a dot).
struct NameSplit {
    std::string base, ext;
    bool hasDot = false;
};
NameSplit SplitName(const std::string& name);

DroppedFile DescribeDrop(const std::string& path);

// Whether an archive of this extension can be unpacked ("LZH", in any case).
bool IsLzhExtension(const std::string& ext);

// The fixed message for a failed file operation's code.
std::string FileFailureMessage(int code);

// What a burn or keep tells when a file failed: the fixed message of its code, or for a code
// the fixed messages lack `failed` with the reason in words, and the file on the next line.
std::string FileFailureNamingFile(const std::string& failed, int code, const std::string& path);

// A drop is taken only in the compact window with no icon row and no management icons.
bool DropAccepted(int outerWidthTwips, bool slotsShown, bool exitIconShown);

// Treated as read-only: nobody may write it, or this user may not.
bool IsReadOnly(const std::string& path);

// Size and "yyyy/mm/dd hh:mm:ss" of an existing file.
struct FileFacts {
    long long size = 0;
    std::string stamp;
};
// The facts, or why there are none: 53 when the file does not exist, another code when it
// cannot be looked at.
Result<FileFacts> ReadFileFacts(const std::string& path);

// The question when the target of a move or copy exists already; `lastLine` names the buttons.
std::string OverwriteQuestion(const std::string& from, const FileFacts& fromFacts,
                              const std::string& to, const FileFacts& toFacts,
                              const std::string& lastLine);

// The first line of a file (up to its first line break, at most a screenful of bytes), or a
// note that it cannot be read and why; only a regular file is opened.
std::string FirstLineOf(const std::string& path);

// A chosen destination folder, as it is stored: with one trailing "/".
std::string AsDestinationFolder(const std::string& chosen);

} // namespace lumika
