// The CP932/UTF-8 policy of the system's files on any bytes: what is read is UTF-8 (or, behind
// the mark, the bytes as they stand), whatever text is written reads back the same, and a cut
// at WholeCharacterLength never ends inside a character.

#include "core/text_encoding.h"
#include "fuzz_file.h"

#include <cstdint>

using namespace lumika;

namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The input as file bytes: decoded, cut, and written back.
void asFileBytes(std::string_view bytes) {
    const std::string text = DecodeSystemText(bytes);
    if (HasUtf8Mark(bytes))
        FUZZ_CHECK(text == bytes.substr(Utf8Mark.size()));
    else
        FUZZ_CHECK(IsValidUtf8(text));
    FUZZ_CHECK(DecodeSystemText(EncodeSystemText(text)) == text);

    const std::size_t whole = WholeCharacterLength(bytes);
    FUZZ_CHECK(whole <= bytes.size() && bytes.size() - whole <= 3);
    // Where the bytes are well-formed, the cut text is the start of the whole text.
    const std::string cut = DecodeSystemText(bytes.substr(0, whole));
    if (HasUtf8Mark(bytes) ? IsValidUtf8(text) : text.find("\xEF\xBF\xBD") == std::string::npos) {
        FUZZ_CHECK(IsValidUtf8(cut));
        FUZZ_CHECK(startsWith(text, cut));
    }

    FUZZ_CHECK(IsValidUtf8(Cp932ToUtf8(bytes)));
    FUZZ_CHECK(IsValidUtf8(NameForDisplay(bytes)));
}

// The input as text in memory (any bytes, as a path may be): nothing is lost on the way to a
// file and back, and what fits CP932 is written as CP932.
void asText(std::string_view text) {
    const std::string bytes = EncodeSystemText(text);
    FUZZ_CHECK(DecodeSystemText(bytes) == text);
    const bool fits = FitsCp932(text);
    FUZZ_CHECK(fits == !HasUtf8Mark(bytes));
    FUZZ_CHECK(fits == FirstCharacterOutsideCp932(text).empty());
    if (fits) {
        FUZZ_CHECK(IsValidUtf8(text));
        FUZZ_CHECK(bytes == Utf8ToCp932(text));
        FUZZ_CHECK(Cp932Length(text) == bytes.size());
    }
    if (IsValidUtf8(text)) {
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
