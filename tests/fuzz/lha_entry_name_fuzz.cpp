// LZH entry names from any header bytes (the first input byte picks the header level): every
// part is a plain name below the target (no "..", no "/", no NUL, never empty), what is shown
// is UTF-8, and a byte name is split only between characters, with nothing lost.

#include "adapters/lha_entry_name.h"
#include "core/text_encoding.h"
#include "fuzz_file.h"

#include <cstdint>

using namespace lumika;

namespace {

bool isLead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool isTrail(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

bool isSeparator(unsigned char c) {
    return c == '\\' || c == '/' || c == 0xFF;
}

// The parts of a byte name are the name, up to its first NUL, cut at single separator bytes:
// none holds a separator outside a double-byte character, and no cut falls between a lead
// byte and the "\" that is its second byte.
void checkSplit(const std::string& bytes) {
    const std::string name(bytes.c_str()); // up to the first NUL
    const std::vector<std::string> parts = SplitCp932Path(bytes);
    FUZZ_CHECK(!parts.empty());
    std::size_t pos = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string& p = parts[k];
        FUZZ_CHECK(name.compare(pos, p.size(), p) == 0);
        bool loneLeadAtEnd = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const auto c = static_cast<unsigned char>(p[i]);
            if (isLead(c) && i + 1 < p.size() && isTrail(static_cast<unsigned char>(p[i + 1]))) {
                ++i;
                continue;
            }
            FUZZ_CHECK(!isSeparator(c));
            loneLeadAtEnd = i + 1 == p.size() && isLead(c);
        }
        pos += p.size();
        if (k + 1 == parts.size())
            break;
        FUZZ_CHECK(pos < name.size());
        const auto separator = static_cast<unsigned char>(name[pos]);
        FUZZ_CHECK(isSeparator(separator));
        FUZZ_CHECK(!(loneLeadAtEnd && isTrail(separator)));
        ++pos;
    }
    FUZZ_CHECK(pos == name.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const RawEntryName raw = ReadRawEntryName(data + 1, size - 1, data[0] % 4);
    checkSplit(raw.fileBytes);
    checkSplit(raw.dirBytes);

    const EntryPath path = EntryPathOf(raw);
    FUZZ_CHECK(IsValidUtf8(path.shown));
    FUZZ_CHECK(path.refused || !path.parts.empty());
    for (const std::string& part : path.parts) {
        FUZZ_CHECK(!part.empty() && part != "." && part != "..");
        FUZZ_CHECK(part.find('/') == std::string::npos);
        FUZZ_CHECK(part.find('\0') == std::string::npos);
    }
    return 0;
}
