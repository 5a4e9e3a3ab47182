/*
 * Builds LZH archives byte by byte in memory. MakeLzh joins the bytes of each entry; for an entry,
 * the extended headers are collected first, then chained with their size fields, and only then is
 * the base header laid out, because its sizes depend on them. Values a test overrides, such as the
 * CRC, the declared size or the packed bytes, are written as given, so an archive can contradict
 * itself.
 */
#include "lzh_writer.h"

namespace lumika::testing {

// Bits go in lowest first, from a start value of 0: empty data gives 0, and the single byte 0x01
// gives 0xC0C1.
std::uint16_t Crc16Of(const std::string& data) {
    std::uint16_t crc = 0;
    for (unsigned char c : data) {
        crc ^= c;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

namespace {

// Lowest byte first: 0x1234 in 2 bytes becomes 34 12. Bits beyond the field are dropped without
// notice.
void le(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The separator follows the last name too, so {"A", "B"} gives "A\B\" and a file name can be
// appended directly.
std::string joined(const std::vector<std::string>& dirs, char sep) {
    std::string out;
    for (const std::string& d : dirs)
        out += d + sep;
    return out;
}

std::string utf16le(const std::u16string& s) {
    std::string out;
    for (char16_t c : s)
        le(out, c, 2);
    return out;
}

// The extended headers of an entry, each as type + data; the caller adds the size fields.
std::vector<std::string> extendedHeaders(const LzhEntry& e) {
    std::vector<std::string> ext;
    // Must stay first, since withHeaderCrc patches the two bytes after the first type byte. The
    // explicit length keeps the zero bytes, at which a plain literal would end.
    if (e.level >= 2 && e.headerCrc)
        ext.push_back(std::string("\x00\x00\x00", 3)); // filled in once the header is whole
    // From level 2 on the base header has no room for a name, so file and folder names travel
    // here; lower levels put them in the base header.
    if (e.level >= 2 && !e.name.empty())
        ext.push_back('\x01' + e.name);
    if (e.level >= 2 && !e.dirs.empty())
        ext.push_back('\x02' + joined(e.dirs, '\xFF'));
    if (e.unicodeName)
        ext.push_back('\x44' + utf16le(*e.unicodeName));
    if (e.largeSize) {
        std::string h = "\x42";
        // The packed size is the real one; only the original size after it is the test's to
        // choose.
        le(h, e.packed.value_or(e.data).size(), 8);
        le(h, *e.largeSize, 8);
        ext.push_back(h);
    }
    if (e.windowsTime) {
        std::string h = "\x41";
        le(h, *e.windowsTime, 8); // created
        le(h, *e.windowsTime, 8); // modified
        le(h, *e.windowsTime, 8); // accessed
        ext.push_back(h);
    }
    if (e.unixMode) {
        std::string h = "\x50";
        le(h, *e.unixMode, 2);
        ext.push_back(h);
    }
    if (e.level == 1 && e.unixTimeHeader) {
        std::string h = "\x54";
        le(h, e.unixTime, 4);
        ext.push_back(h);
    }
    ext.insert(ext.end(), e.moreHeaders.begin(), e.moreHeaders.end());
    return ext;
}

// Each extended header followed by the size of the next one (`field` bytes), ending in 0.
std::string chain(const std::vector<std::string>& ext, int field, std::string& firstSize) {
    std::string out;
    // Each size counts its own field. Headers of 3 and 5 bytes with 2-byte fields give a firstSize
    // of 5, then the 3 bytes, 7, the 5 bytes and 0.
    for (std::size_t i = 0; i < ext.size(); ++i) {
        out += ext[i];
        le(out, i + 1 < ext.size() ? ext[i + 1].size() + field : 0, field);
    }
    firstSize.clear();
    le(firstSize, ext.empty() ? 0 : ext[0].size() + field, field);
    return out;
}

// A level 2 or 3 header whose extended headers start at `restAt`: with `headerCrc`, the
// leading 0x00 header holds the CRC-16 of the whole header, taken while it held zero.
std::string withHeaderCrc(const LzhEntry& e, std::string header, std::size_t restAt) {
    if (!e.headerCrc)
        return header;
    std::string crc;
    le(crc, Crc16Of(header), 2);
    // One past restAt skips the type byte. The stored data is appended later and is not covered.
    header.replace(restAt + 1, 2, crc);
    return header;
}

std::string entryBytes(const LzhEntry& e) {
    const std::string method = e.folder ? "-lhd-" : e.method;
    const std::uint32_t size = e.declaredSize.value_or(static_cast<std::uint32_t>(e.data.size()));
    const std::uint16_t crc = e.crc.value_or(Crc16Of(e.data));
    // A level 0 entry has no chain, so whatever is collected here is left out of it.
    const std::vector<std::string> ext = extendedHeaders(e);
    const std::string stored = e.packed.value_or(e.data);
    std::string firstSize;
    std::string h;
    if (e.level <= 1) {
        const std::string name = joined(e.dirs, '\\') + e.name;
        const int field = 2;
        const std::string rest = e.level == 1 ? chain(ext, field, firstSize) : "";
        h += method;
        // At level 1 this field counts the extended headers as well as the data; levels 2 and 3
        // count the data alone.
        le(h, stored.size() + rest.size(), 4);
        le(h, size, 4);
        le(h, e.dosTime, 4);
        h += '\x20';
        h += static_cast<char>(e.level);
        // One byte holds the length, so folders and name together must stay within 255 bytes.
        h += static_cast<char>(name.size());
        h += name;
        le(h, crc, 2);
        if (e.level == 1) {
            h += e.os;
            h += firstSize;
        }
        // The sum, modulo 256, and the size byte both leave out these two leading bytes and the
        // extended headers. A level 0 entry named "A" has a size byte of 23.
        std::uint8_t sum = 0;
        for (unsigned char c : h)
            sum = static_cast<std::uint8_t>(sum + c);
        return static_cast<char>(h.size()) + std::string(1, static_cast<char>(sum)) + h + rest +
               stored;
    }
    const int field = e.level == 2 ? 2 : 4;
    const std::string rest = chain(ext, field, firstSize);
    h += method;
    le(h, stored.size(), 4);
    le(h, size, 4);
    le(h, e.unixTime, 4);
    h += '\x20';
    h += static_cast<char>(e.level);
    le(h, crc, 2);
    h += e.os;
    if (e.level == 2) {
        // Unlike level 0, the total includes its own 2 bytes: without extended headers it is 2 +
        // 22 + 2 = 26.
        const std::size_t total = 2 + h.size() + firstSize.size() + rest.size();
        std::string out;
        le(out, total, 2);
        return withHeaderCrc(e, out + h + firstSize + rest,
                             out.size() + h.size() + firstSize.size()) +
               stored;
    }
    const std::size_t total = 2 + h.size() + 4 + firstSize.size() + rest.size();
    std::string out;
    // Level 3 opens with the width of its size fields, and the total comes after the base fields:
    // 2 + 22 + 4 + 4 = 32 bytes without extended headers.
    le(out, 4, 2);
    out += h;
    le(out, total, 4);
    const std::size_t restAt = out.size() + firstSize.size();
    return withHeaderCrc(e, out + firstSize + rest, restAt) + stored;
}

} // namespace

std::uint32_t DosTime(int year, int month, int day, int hour, int minute, int second) {
    // Seconds are kept in steps of two, so 31 reads back as 30. Midnight on 1 January 2002 gives
    // 0x2C210000, the default in LzhEntry.
    return static_cast<std::uint32_t>((year - 1980) << 25 | month << 21 | day << 16 | hour << 11 |
                                      minute << 5 | second / 2);
}

std::string MakeLzh(const std::vector<LzhEntry>& entries) {
    std::string out;
    for (const LzhEntry& e : entries)
        out += entryBytes(e);
    // A zero where the next header's size would stand ends the archive.
    out += '\0';
    return out;
}

std::string MakeStoredLzh(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<LzhEntry> list;
    for (const auto& [name, data] : entries) {
        LzhEntry e;
        // The whole path goes in as the name, with no folders split off, so its separators reach
        // the header unchanged.
        e.name = name;
        e.data = data;
        list.push_back(e);
    }
    return MakeLzh(list);
}

} // namespace lumika::testing
