#pragma once
// The file chooser's patterns and how a file name is matched against one.

#include <array>
#include <string>

namespace lumika {

// The pattern box's choices, in order; the first is chosen at start.
inline constexpr std::array<const char*, 4> FilePatterns = {"*.WAV", "*.TXT", "*.EXE",
                                                            "*.JPG;*.BMP"};

// True when `name` matches one of the ";"-separated wildcard patterns ("*" stands for any
// run of characters). Letters match without regard to case, as on the disks the patterns
// were made for: "*.WAV" lists "song.wav" too.
bool MatchesPattern(const std::string& name, const std::string& patterns);

} // namespace lumika
