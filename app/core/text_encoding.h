#pragma once
// Text crosses files in CP932 (the Japanese Windows code page) and lives in memory as UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace lumika {

// True when `bytes` is well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// CP932 bytes to UTF-8; bytes that are not CP932 become U+FFFD.
std::string Cp932ToUtf8(std::string_view bytes);

// Bytes read from a file that may hold either encoding: valid UTF-8 is taken as it is,
// anything else is read as CP932.
std::string DecodeFileText(std::string_view bytes);

// UTF-8 to CP932. A character CP932 cannot hold keeps its UTF-8 bytes, so nothing is lost.
std::string Utf8ToCp932(std::string_view utf8);

// Number of bytes `utf8` takes once written to a file in CP932.
std::size_t Cp932Length(std::string_view utf8);

// The longest prefix of `utf8` whose CP932 form fits in `maxBytes`, never splitting a character.
std::string CutToCp932Bytes(std::string_view utf8, std::size_t maxBytes);

// The first `maxChars` characters of `utf8` (whole code points).
std::string CutToChars(std::string_view utf8, std::size_t maxChars);

// Number of characters (code points) in `utf8`.
std::size_t CharCount(std::string_view utf8);

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for stray bytes).
std::size_t Utf8SequenceLength(unsigned char lead);

} // namespace lumika
