/*
 * Builds the whole WAV file in memory, a 44-byte header and then the samples as little-endian
 * integers, and saves it through QSaveFile.
 */
#include "wav_writer.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumika::assets {
namespace {

void put16(QByteArray& out, uint16_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

} // namespace

bool writeWav(const std::vector<double>& samples, const QString& path) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    put32(out, 36 + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (double s : samples) {
        // Scaling by 32767 keeps both ends inside int16_t: 1.0 becomes 32767 and -1.0 becomes
        // -32767.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(out);
    // commit() also returns false after a failed write, and then leaves a file already at `path`
    // as it was.
    return file.commit();
}

} // namespace lumika::assets
