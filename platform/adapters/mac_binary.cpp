/*
 * Decides whether the first 128 bytes of an unpacked entry are a MacBinary header, and how much
 * data after them to keep. Cheap checks on the zero bytes come first, then the name, the length
 * and the time must each agree with the archive entry; one mismatch means the data is taken as the
 * file itself.
 */
#include "mac_binary.h"

#include <algorithm>
#include <cstring>

namespace lumika {
namespace {

constexpr std::size_t NameLength = 0x01, Name = 0x02, NameRoom = 63;
constexpr std::size_t ZeroA = 0x4A, ZeroB = 0x52; // "must be zero for compatibility"
constexpr std::size_t DataFork = 0x53, ResourceFork = 0x57, Modified = 0x5F;
constexpr std::size_t CommentLength = 0x63;    // to the end: unused by MacLHA, zero
constexpr std::uint32_t From1904 = 2082844800; // seconds from 1904 to 1970
// The header's time is the Mac's local time, the entry's UTC: they may differ by a zone.
constexpr std::uint32_t MaxZoneSeconds = 14 * 60 * 60;

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

bool zero(const std::uint8_t* from, const std::uint8_t* to) {
    return std::all_of(from, to, [](std::uint8_t b) { return b == 0; });
}

} // namespace

std::optional<std::uint64_t> MacBinaryForkLength(const std::uint8_t* h,
                                                 const MacEntryFacts& entry) {
    const std::uint8_t* end = h + MacBinaryHeaderBytes;
    if (h[0] != 0 || h[ZeroA] != 0 || h[ZeroB] != 0 || !zero(h + CommentLength, end))
        return std::nullopt;
    const std::size_t nameLength = h[NameLength];
    // The lengths are compared before memcmp, so it reads no further than either name.
    if (nameLength > NameRoom || nameLength != entry.name.size() ||
        std::memcmp(h + Name, entry.name.data(), nameLength) != 0 ||
        !zero(h + Name + nameLength, h + Name + NameRoom))
        return std::nullopt;
    const std::uint64_t data = be32(h + DataFork), resource = be32(h + ResourceFork);
    // Rounds up to whole blocks of 128: a data fork of 1000 bytes alone gives 1255 / 128 * 128 =
    // 1152.
    const std::uint64_t padded = (MacBinaryHeaderBytes + data + resource + 127) / 128 * 128;
    if (padded != entry.length)
        return std::nullopt;
    const std::uint32_t modified = be32(h + Modified);
    if (modified < From1904)
        return std::nullopt;
    const std::uint32_t t = modified - From1904;
    // Subtracts the smaller from the larger, as an unsigned difference would wrap.
    if ((t > entry.unixTime ? t - entry.unixTime : entry.unixTime - t) > MaxZoneSeconds)
        return std::nullopt;
    // With both forks empty this is 0, a recognised header with nothing to keep, unlike nullopt.
    return data > 0 ? data : resource;
}

} // namespace lumika
