#pragma once
// A tiny writer of LZH archives for test fixtures: stored data (-lh0-) and folders (-lhd-)
// under header levels 0 to 3, with the extended headers that matter to unpacking, and every
// field open to a test that wants a hostile or broken archive.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumika::testing {

struct LzhEntry {
    std::vector<std::string> dirs; // folder names as stored (bytes), outermost first
    std::string name;              // file name as stored (bytes); empty for a folder
    std::string data;
    int level = 0;
    bool folder = false;                       // a -lhd- entry for `dirs`
    std::uint32_t dosTime = 0x2C210000;        // levels 0 and 1: MS-DOS date and time
    std::uint32_t unixTime = 1000000000;       // levels 2 and 3 (and level 1's 0x54 header)
    bool unixTimeHeader = false;               // level 1: add the 0x54 header
    std::optional<std::uint16_t> unixMode;     // the 0x50 header (levels 1 to 3)
    std::optional<std::u16string> unicodeName; // the 0x44 header (levels 1 to 3)
    std::optional<std::uint64_t> largeSize;    // the 0x42 header (levels 1 to 3)
    std::optional<std::uint64_t> windowsTime;  // the 0x41 header: modified, 100 ns from 1601
    std::optional<std::string> packed;         // the stored bytes when `method` compresses
    std::vector<std::string> moreHeaders;      // further extended headers, type byte + data
    bool headerCrc = false; // levels 2 and 3: a leading 0x00 header with the header's CRC-16
    char os = 'M';
    std::string method = "-lh0-";
    std::optional<std::uint32_t> declaredSize; // the size field, when it must lie
    std::optional<std::uint16_t> crc;          // the CRC field, when it must be wrong
};

// The CRC-16 an LZH header keeps of an entry's data.
std::uint16_t Crc16Of(const std::string& data);

// The archive with its end mark.
std::string MakeLzh(const std::vector<LzhEntry>& entries);

// Each entry is a name as stored in a level-0 header (bytes, "\" or "/" inside) and its data.
std::string MakeStoredLzh(const std::vector<std::pair<std::string, std::string>>& entries);

// An MS-DOS date and time, as levels 0 and 1 store it (local time).
std::uint32_t DosTime(int year, int month, int day, int hour, int minute, int second);

} // namespace lumika::testing
