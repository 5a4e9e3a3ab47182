#pragma once
// Files handed to the character: names split as the program shows them, the file operations
// with their failures classified into the fixed messages, and the texts of the questions.

#include "core/result.h"

#include <optional>
#include <string>
#include <vector>

namespace lumika {

struct DroppedFile {
    std::string path; // full path
    std::string dir;  // folder with a trailing "/"
    std::string name; // the part after the last separator
};

// The folder part, without its trailing separator ("/a/b.txt" → "/a"), and the name part.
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

// A drop is taken only in the compact window with no icon row and no management icons.
bool DropAccepted(int outerWidthTwips, bool slotsShown, bool exitIconShown);

// Treated as read-only: nobody may write it, or this user may not.
bool IsReadOnly(const std::string& path);

// Size and "yyyy/mm/dd hh:mm:ss" of an existing file.
struct FileFacts {
    long long size = 0;
    std::string stamp;
};
// nullopt with `code` 53 when the file does not exist; another code when it cannot be read.
std::optional<FileFacts> ReadFileFacts(const std::string& path, int& code);

Status RemoveFile(const std::string& path);
// Copies `from` to `to`, replacing `to` when it exists; the copy is written beside `to` first
// and renamed into place, so a failure never leaves half a file.
Status CopyFileOver(const std::string& from, const std::string& to);

// The question when the target of a move or copy exists already; `lastLine` names the buttons.
std::string OverwriteQuestion(const std::string& from, const FileFacts& fromFacts,
                              const std::string& to, const FileFacts& toFacts,
                              const std::string& lastLine);

// The first line of a file (up to its first line break, at most a screenful of bytes), or a
// note that it cannot be read.
std::string FirstLineOf(const std::string& path);

// A chosen destination folder, as it is stored: with one trailing "/".
std::string AsDestinationFolder(const std::string& chosen);

} // namespace lumika
