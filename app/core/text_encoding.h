#pragma once
// Text crosses files in CP932 (the Japanese Windows code page) and lives in memory as UTF-8.
//
// The text policy of the system's own files (LUMIKAP.INI and the other profile files, the note
// files PST1.INI … PST5.INI, the schedule files and the day marks):
// - They are CP932 and are read as CP932, strictly. Nothing is guessed from the bytes: short
//   CP932 texts (ﾃｽﾄ, a line ending in 瀑) are often well-formed UTF-8 as well.
// - Text that holds a character CP932 lacks (😀, 𠮷, a U+301C wave dash, …) is written whole
//   as UTF-8 behind the byte-order mark EF BB BF, which cannot begin CP932 text (EF is no
//   CP932 lead byte). Only text that begins with that mark is read as UTF-8. Everything that
//   fits CP932 is still written as CP932, byte for byte as before, so older copies of the
//   program read it.
// - A profile file applies this per value (or to the whole file when the file itself begins
//   with the mark); a value the program did not change keeps its exact bytes.
// File names are not text: they are bytes, and NameForDisplay turns them into text only to be
// shown.

#include <cstddef>
#include <string>
#include <string_view>

namespace lumika {

// The byte-order mark that opens UTF-8 text in a file of the system's formats.
inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// True when `bytes` begins with Utf8Mark.
bool HasUtf8Mark(std::string_view bytes);

// Text of a file of the system's formats, in memory form: what follows the mark as it stands
// when the bytes begin with it, otherwise the bytes read as CP932 (a byte CP932 does not
// define becomes U+FFFD).
std::string DecodeSystemText(std::string_view bytes);

// The bytes DecodeSystemText gives `text` back from: CP932 when the text fits CP932,
// otherwise the mark followed by the text's own bytes.
std::string EncodeSystemText(std::string_view text);

// The first character of `text` that FitsCp932 refuses; empty when the whole text fits.
std::string_view FirstCharacterOutsideCp932(std::string_view text);

// True when `text` is well-formed UTF-8 whose every character CP932 holds and gives back as
// the same character (U+301C, for one, comes back as U+FF5E and does not fit).
bool FitsCp932(std::string_view text);

// The length of the longest start of `bytes` (file bytes under the policy above, cut at a byte
// limit) that does not end inside a character.
std::size_t WholeCharacterLength(std::string_view bytes);

// A file name or path (bytes, as Linux keeps them) as text to show: each "/"-separated part
// as it stands when it is UTF-8, else read as CP932 when it is that (names from old disks and
// archives), else UTF-8 with U+FFFD for the stray bytes. Never used to name a file again.
std::string NameForDisplay(std::string_view name);

// Whether `c` begins a two-byte CP932 character, and whether `c` can be the second byte of one.
bool IsCp932Lead(unsigned char c);
bool IsCp932Trail(unsigned char c);

// True when `bytes` is well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// CP932 bytes to UTF-8; bytes that are not CP932 become U+FFFD.
std::string Cp932ToUtf8(std::string_view bytes);

// UTF-8 to CP932. A character CP932 cannot hold keeps its UTF-8 bytes (a measure for byte
// limits; files are written through EncodeSystemText).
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

// `text` with CR LF line breaks, as the system's text files and text boxes hold them: every
// "\n" not already after a "\r" becomes "\r\n"; a lone "\r" stays as it is.
std::string CrLfLines(std::string_view text);

} // namespace lumika
