/*
 * Loads a whole file into memory and picks little-endian fields out of the bytes at their header
 * offsets. The WAV reader walks the chunks from byte 12 and fills its result as it meets them, so
 * the format chunk has to come before the sample data it describes. The BMP reader needs no walk,
 * because its fields sit at fixed places in the first 54 bytes. A file that cannot be opened gives
 * an empty buffer, which both readers turn into an empty result through their size checks.
 */
#include "media_headers.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace lumika::assets::test {
namespace {

std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts at the highest byte and shifts down to the lowest, so 44 AC 00 00 gives 0x0000AC44, or
// 44100. It checks no bounds: callers make sure that at + bytes lies inside b.
uint32_t le(const std::vector<unsigned char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<size_t>(i)];
    }
    return v;
}

bool tagAt(const std::vector<unsigned char>& b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

} // namespace

std::optional<WavInfo> readWav(const std::string& path) {
    const std::vector<unsigned char> b = readAll(path);
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) {
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    bool haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le(b, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > b.size()) {
            return std::nullopt; // a chunk that runs past the end of the file
        }
        // The last field read ends at body + 16, so a shorter format chunk is passed over.
        if (tagAt(b, at, "fmt ") && size >= 16) {
            info.format = static_cast<int>(le(b, body, 2));
            info.channels = static_cast<int>(le(b, body + 2, 2));
            info.sampleRate = static_cast<int>(le(b, body + 4, 4));
            info.bitsPerSample = static_cast<int>(le(b, body + 14, 2));
            haveFormat = true;
        } else if (tagAt(b, at, "data") && haveFormat) {
            if (info.format == 1 && info.bitsPerSample == 16) {
                for (size_t i = 0; i + 1 < size; i += 2) {
                    info.samples.push_back(static_cast<int16_t>(le(b, body + i, 2)));
                }
            }
            haveData = true;
        }
        // An odd chunk of 5 bytes whose body starts at 20 puts the next one at 26, not 25.
        at = body + size + (size % 2); // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData) {
        return std::nullopt;
    }
    return info;
}

std::optional<BmpInfo> readBmp(const std::string& path) {
    const std::vector<unsigned char> b = readAll(path);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        return std::nullopt;
    }
    BmpInfo info;
    info.width = static_cast<int32_t>(le(b, 18, 4));
    // The signed cast keeps a negative height negative.
    info.height = static_cast<int32_t>(le(b, 22, 4));
    info.bitsPerPixel = static_cast<int>(le(b, 28, 2));
    info.compression = static_cast<int>(le(b, 30, 4));
    info.paletteEntries = static_cast<int>(le(b, 46, 4));
    // A stored count of zero stands for the full palette, so 8 bits per pixel give 1 << 8 = 256
    // entries.
    if (info.paletteEntries == 0 && info.bitsPerPixel <= 8) {
        info.paletteEntries = 1 << info.bitsPerPixel;
    }
    return info;
}

} // namespace lumika::assets::test
