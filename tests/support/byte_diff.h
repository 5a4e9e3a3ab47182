#pragma once
// Where two byte strings part, in hex: what a failure message shows of a file that changed.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace lumika::testing {

// Empty when `actual` is `expected`; else the offset of the first byte that differs, both
// sizes, and the bytes of each from a little before that offset, in hex.
inline std::string ByteDiff(std::string_view expected, std::string_view actual) {
    if (expected == actual)
        return {};
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const std::size_t from = at < 8 ? 0 : at - 8;
    auto hex = [from](std::string_view s) {
        std::string out;
        for (std::size_t i = from; i < std::min(s.size(), from + 32); ++i) {
            char b[4];
            std::snprintf(b, sizeof b, "%02X ", static_cast<unsigned char>(s[i]));
            out += b;
        }
        return out + (s.size() > from + 32 ? "…" : "");
    };
    return "first difference at byte " + std::to_string(at) + " (sizes " +
           std::to_string(expected.size()) + " and " + std::to_string(actual.size()) +
           ")\n  expected from byte " + std::to_string(from) + ": " + hex(expected) +
           "\n  actual   from byte " + std::to_string(from) + ": " + hex(actual);
}

} // namespace lumika::testing
