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
// - A byte that is no character (0x80, 0xA0, 0xFD, a lead byte without its trail, a stray byte
//   behind the mark) reads as a code point of its own, one of StrayBytes, and is written back
//   as that byte: such bytes go through editing and saving as they are.
// File names are not text: they are bytes, and NameForDisplay turns them into text only to be
// shown.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lumika {

// The byte-order mark that opens UTF-8 text in a file of the system's formats.
inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// True when `bytes` begins with Utf8Mark.
bool HasUtf8Mark(std::string_view bytes);

// The code points that stand for the bytes 0x80 … 0xFF where those are no character: private
// use code points of plane 15, which no file of the system's formats holds otherwise.
inline constexpr char32_t StrayBytes = 0xF0000;

// The code point of a byte that is no character.
std::string StrayByteText(unsigned char byte);

// Text of a file of the system's formats, in memory form: what follows the mark read as UTF-8
// when the bytes begin with it, otherwise the bytes read as CP932; bytes that are no character
// become StrayBytes code points.
std::string DecodeSystemText(std::string_view bytes);

// The same for bytes known to be UTF-8 without the mark (a profile file that begins with it).
std::string DecodeUtf8Text(std::string_view bytes);

// Calls `sink(at, size, code)` for each character of `bytes` (no mark), read as CP932 or, with
// `utf8`, as UTF-8, in order: where its bytes start, how many they are, and its code point
// (a StrayBytes one for a byte that is no character). DecodeSystemText reads by it.
using CharacterSink = std::function<void(std::size_t at, std::size_t size, char32_t code)>;
void ForEachCharacter(std::string_view bytes, bool utf8, const CharacterSink& sink);

// Appends the UTF-8 of `code` to `out`.
void AppendUtf8(std::string& out, char32_t code);

// The bytes DecodeSystemText gives `text` back from: CP932 when the text fits CP932,
// otherwise the mark followed by the text in UTF-8; a StrayBytes code point is its byte.
std::string EncodeSystemText(std::string_view text);

// `text` in UTF-8 with each StrayBytes code point as its byte (DecodeUtf8Text's inverse).
std::string EncodeUtf8Text(std::string_view text);

// The first character of `text` that FitsCp932 refuses; empty when the whole text fits.
std::string_view FirstCharacterOutsideCp932(std::string_view text);

// True when `text` is well-formed UTF-8 whose every character CP932 holds and gives back as
// the same character (U+301C, for one, comes back as U+FF5E and does not fit), or is a byte of
// StrayBytes.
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

// UTF-8 to CP932; a StrayBytes code point is its byte. A character CP932 cannot hold keeps its
// UTF-8 bytes (a measure for byte limits; files are written through EncodeSystemText).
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

// `text` with "\n" line breaks: each "\r\n" and each lone "\r" becomes "\n".
std::string LfLines(std::string_view text);

} // namespace lumika
