#pragma once
// Folder paths as the choosers handle them: absolute, "/"-separated, no trailing "/" except
// for the root itself.

#include <string>
#include <vector>

namespace lumika {

// `path` in that form ("/home/u/" → "/home/u", "/a/./b/.." → "/a"); empty when not absolute.
std::string NormalFolder(const std::string& path);

// `name` inside `folder`, with a single "/" between them also when `folder` is the root
// ("/" + "a.wav" → "/a.wav"). `name` is taken as it is.
std::string JoinPath(const std::string& folder, const std::string& name);

// The folders from the root down to `folder` itself: "/a/b" → "/", "/a", "/a/b".
std::vector<std::string> AncestorsOf(const std::string& folder);

// The last part of a folder's path; the root is "/".
std::string FolderName(const std::string& folder);

// True when `path` is `folder` or lies inside it.
bool IsInside(const std::string& path, const std::string& folder);

} // namespace lumika
