#pragma once
// A text written back over the bytes it was read from keeps those bytes wherever the user did
// not change it: an unchanged text comes back byte for byte, and in a changed one every
// character and line break the user left alone keeps the bytes it was read with. CP932 holds
// some characters under two codes (≒ at 8790 and 81E0, 纊 at ED40 and FA5C); read, they are
// one character, and only the bytes they came from tell which code the file had. Line breaks
// may be CR LF, a lone CR or a lone LF, which a text box shows alike.
// The text policy (core/text_encoding.h) decides the form: a file behind the UTF-8 mark stays
// UTF-8, a CP932 one stays CP932 while the text fits CP932 and otherwise becomes UTF-8 whole.

#include <string>
#include <string_view>

namespace lumika {

// How a text holds its line breaks in memory.
enum class LineBreaks {
    AsInFile, // as the bytes have them (profile values, which have none)
    Lf,       // each break of the bytes ("\r\n", a lone "\r" or "\n") is "\n"; a new one is "\r\n"
};

// Where the bytes say what they are.
enum class TextBytes {
    ByTheirMark, // CP932, or UTF-8 when they begin with the mark
    Utf8,        // UTF-8 without the mark (a value of a profile file that begins with it)
};

// The text `bytes` hold, by the text policy.
std::string ReadText(std::string_view bytes, LineBreaks breaks,
                     TextBytes form = TextBytes::ByTheirMark);

// The bytes for `text` that keep what it has of the text `before` was read as: `before` itself
// when `text` reads the same, else `before`'s own bytes for every character and break kept,
// with what is new written in the form `before` has (or the text policy's for new bytes).
std::string WriteText(std::string_view text, std::string_view before, LineBreaks breaks,
                      TextBytes form = TextBytes::ByTheirMark);

} // namespace lumika
