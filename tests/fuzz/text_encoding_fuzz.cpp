// The CP932/UTF-8 policy of the system's files on any bytes: what is read is UTF-8 (behind the
// mark, well-formed bytes as they stand; a byte that is no character as a code point of its
// own), whatever text is written reads back the same, and a cut at WholeCharacterLength never
// ends inside a character.

#include "core/text_encoding.h"
#include "fuzz_file.h"

#include <cstdint>

using namespace lumika;

namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Whether `text` holds a code point that stands for a byte that is no character (U+F0080 …
// U+F00FF, in UTF-8 F3 B0 82 80 … F3 B0 83 BF).
bool holdsStrayBytes(std::string_view text) {
    return text.find("\xF3\xB0\x82") != std::string_view::npos ||
           text.find("\xF3\xB0\x83") != std::string_view::npos;
}

// The input as file bytes: decoded, cut, and written back.
void asFileBytes(std::string_view bytes) {
    const std::string text = DecodeSystemText(bytes);
    FUZZ_CHECK(IsValidUtf8(text));
    if (HasUtf8Mark(bytes) && IsValidUtf8(bytes.substr(Utf8Mark.size())))
        FUZZ_CHECK(text == bytes.substr(Utf8Mark.size()));
    // The code points that stand for stray bytes are no text of the system's files: a file
    // that spells one out in UTF-8 is read as that byte, which may then join its neighbours.
    if (!(HasUtf8Mark(bytes) && holdsStrayBytes(bytes)))
        FUZZ_CHECK(DecodeSystemText(EncodeSystemText(text)) == text);

    const std::size_t whole = WholeCharacterLength(bytes);
    FUZZ_CHECK(whole <= bytes.size() && bytes.size() - whole <= 3);
    // Where the bytes are well-formed, the cut text is the start of the whole text.
    const std::string cut = DecodeSystemText(bytes.substr(0, whole));
    if (!holdsStrayBytes(text)) {
        FUZZ_CHECK(IsValidUtf8(cut));
        FUZZ_CHECK(startsWith(text, cut));
    }

    FUZZ_CHECK(IsValidUtf8(Cp932ToUtf8(bytes)));
    FUZZ_CHECK(IsValidUtf8(NameForDisplay(bytes)));
}

// The input as text in memory (well-formed UTF-8, as every text the program reads is): nothing
// is lost on the way to a file and back, and what fits CP932 is written as CP932.
void asText(std::string_view text) {
    // Code points standing for stray bytes come only from reading bytes, next to neighbours
    // they cannot form a character with; put side by side at will they may.
    if (!IsValidUtf8(text) || holdsStrayBytes(text))
        return;
    const std::string bytes = EncodeSystemText(text);
    FUZZ_CHECK(DecodeSystemText(bytes) == text);
    const bool fits = FitsCp932(text);
    FUZZ_CHECK(fits == !HasUtf8Mark(bytes));
    FUZZ_CHECK(fits == FirstCharacterOutsideCp932(text).empty());
    if (fits) {
        FUZZ_CHECK(bytes == Utf8ToCp932(text));
        FUZZ_CHECK(Cp932Length(text) == bytes.size());
    }
    {
        const std::size_t limit = text.size() / 2;
        const std::string cut = CutToCp932Bytes(text, limit);
        FUZZ_CHECK(startsWith(text, cut) && IsValidUtf8(cut) && Cp932Length(cut) <= limit);
        const std::size_t chars = CharCount(text);
        FUZZ_CHECK(CutToChars(text, chars) == text);
        FUZZ_CHECK(CharCount(CutToChars(text, chars / 2)) == chars / 2);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    asFileBytes(bytes);
    asText(bytes);
    return 0;
}
