#pragma once
// The MacBinary header that MacLHA puts before a file's data in entries it marks as made on a
// Mac (OS byte 'm'): 128 bytes of Finder facts, then the data fork, then the resource fork,
// each padded to 128 bytes. Unpacked elsewhere only one fork is of use, so the header goes.
// The header has no magic number: it is known by its fields agreeing with the entry's.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace lumika {

inline constexpr std::size_t MacBinaryHeaderBytes = 128;

// The entry's facts a MacBinary header of MacLHA repeats.
struct MacEntryFacts {
    std::string name;           // the file name as the archive stores it, without folders
    std::uint64_t length = 0;   // the unpacked length: header and forks, padded
    std::uint32_t unixTime = 0; // the modification time
};

// How many bytes after the header to keep (the data fork, or the resource fork when the data
// fork is empty) when `first` (MacBinaryHeaderBytes long) is MacLHA's MacBinary header for
// this entry; nullopt when it is not, and the data is the file itself.
std::optional<std::uint64_t> MacBinaryForkLength(const std::uint8_t* first,
                                                 const MacEntryFacts& entry);

} // namespace lumika
