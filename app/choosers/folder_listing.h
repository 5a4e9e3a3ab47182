#pragma once
// Reading a folder for the choosers' lists: its subfolders or its files, hidden entries left
// out, sorted by name without regard to case.

#include <string>
#include <system_error>
#include <vector>

namespace lumika {

enum class EntryKind { Folders, Files };

struct FolderListing {
    std::vector<std::string> names;
    std::error_code error; // set when the folder itself could not be read; names are then empty
};

// Folders include links to folders; files are regular files and links to them.
FolderListing ListFolder(const std::string& folder, EntryKind kind);

// What the user is told when a folder cannot be opened: the cause in the words of every file
// message (core/failure_cause.h), then the folder.
std::string FolderErrorMessage(const std::string& folder, std::error_code error);

} // namespace lumika
