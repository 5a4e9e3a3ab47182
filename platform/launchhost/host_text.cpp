/*
 * Converts text between library bytes and QString and cuts byte strings at character boundaries,
 * judging the encoding of each input as a whole.
 */
#include "host_text.h"

#include "core/text_encoding.h"

namespace lumika::launchhost {

QString textFromBytes(std::string_view bytes) {
    if (IsValidUtf8(bytes))
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return QString::fromStdString(Cp932ToUtf8(bytes));
}

std::string bytesFromText(const QString& text) {
    return text.toUtf8().toStdString();
}

// Walks whole characters until the next would pass max. For 61 C3 A9 and max 2, the second
// character would end at 3, so the result is 1.
std::size_t cutLength(std::string_view bytes, std::size_t max) {
    if (bytes.size() <= max)
        return bytes.size();
    const bool utf8 = IsValidUtf8(bytes);
    std::size_t n = 0;
    while (n < bytes.size()) {
        std::size_t step = 1;
        auto c = static_cast<unsigned char>(bytes[n]);
        if (utf8) {
            while (n + step < bytes.size() &&
                   (static_cast<unsigned char>(bytes[n + step]) & 0xC0) == 0x80)
                ++step;
        } else if (IsCp932Lead(c) && n + 1 < bytes.size()) {
            // A lead byte at the very end has no partner and counts as one byte.
            step = 2;
        }
        if (n + step > max)
            break;
        n += step;
    }
    return n;
}

} // namespace lumika::launchhost
