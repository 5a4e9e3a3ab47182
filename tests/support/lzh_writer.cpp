#include "lzh_writer.h"

#include <cstdint>

namespace lumika::testing {
namespace {

uint16_t crc16(const std::string& data) {
    uint16_t crc = 0;
    for (unsigned char c : data) {
        crc ^= c;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

void le(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace

std::string MakeStoredLzh(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    for (const auto& [name, data] : entries) {
        std::string h; // from the method on; level-0 header
        h += "-lh0-";
        le(h, static_cast<uint32_t>(data.size()), 4);
        le(h, static_cast<uint32_t>(data.size()), 4);
        le(h, 0x2C210000, 4); // a DOS date and time in 2002
        h += static_cast<char>(0x20);
        h += static_cast<char>(0); // level 0
        h += static_cast<char>(name.size());
        h += name;
        le(h, crc16(data), 2);
        uint8_t sum = 0;
        for (unsigned char c : h)
            sum = static_cast<uint8_t>(sum + c);
        out += static_cast<char>(h.size());
        out += static_cast<char>(sum);
        out += h;
        out += data;
    }
    out += '\0';
    return out;
}

} // namespace lumika::testing
