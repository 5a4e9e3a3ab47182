// The profile reader and writer on any bytes: a file saved without changes comes back byte for
// byte, and setting one key leaves every other key's value, and every byte of the file before
// the new section, as it was.

#include "core/profile_file.h"
#include "fuzz_file.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace lumika;

namespace {

// Section and key names that the input itself uses, so the reads hit real entries.
std::vector<std::pair<std::string, std::string>> keysIn(std::string_view bytes) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    std::size_t start = 0;
    while (start < bytes.size() && keys.size() < 64) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close != std::string_view::npos)
                section = std::string(line.substr(1, close - 1));
        } else if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
            keys.emplace_back(section, std::string(line.substr(0, eq)));
        }
        start = end + 1;
    }
    return keys;
}

// True when the input could hold the section the target adds (names match in any case).
bool mentionsTheNewSection(std::string_view bytes) {
    std::string lower(bytes);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower.find("lumikafuzz") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteScratch("LUMIKAP.INI", bytes);

    ProfileFile untouched = ProfileFile::Load(path);
    FUZZ_CHECK(untouched.save());
    FUZZ_CHECK(fuzz::ReadWhole(path) == bytes);

    const auto keys = keysIn(bytes);
    std::vector<std::string> before;
    for (const auto& [section, key] : keys)
        before.push_back(untouched.getString(section, key, "\x01", 1 << 20));

    ProfileFile changed = ProfileFile::Load(path);
    changed.setString("LumikaFuzz", "Changed", "値1");
    FUZZ_CHECK(changed.save());
    // A new section goes at the end, after every old byte but the Ctrl-Z that end the file,
    // which stay last.
    if (!mentionsTheNewSection(bytes)) {
        std::string_view kept = bytes;
        while (!kept.empty() && kept.back() == '\x1A')
            kept.remove_suffix(1);
        const std::string now = fuzz::ReadWhole(path);
        FUZZ_CHECK(now.compare(0, kept.size(), kept) == 0);
        FUZZ_CHECK(now.size() >= bytes.size() &&
                   now.compare(now.size() - (bytes.size() - kept.size()), std::string::npos,
                               bytes.substr(kept.size())) == 0);
    }
    const ProfileFile again = ProfileFile::Load(path);
    FUZZ_CHECK(again.getString("LumikaFuzz", "Changed", "", 64) == "値1");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].first == "LumikaFuzz")
            continue;
        FUZZ_CHECK(again.getString(keys[i].first, keys[i].second, "\x01", 1 << 20) == before[i]);
    }
    return 0;
}
