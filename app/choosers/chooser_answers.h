#pragma once
// What the choosers hand back to their caller.

#include <optional>
#include <string>

namespace lumika {

// The folder chooser's answer when it was cancelled.
inline constexpr const char* FolderCancelled = "X";

// The file chooser's answer for OK: the answer box's text joined unchanged to the file
// list's folder; nothing (OK does nothing) while the box is empty.
std::optional<std::string> ChosenFile(const std::string& folder, const std::string& boxText);

} // namespace lumika
