// Readers of the headers of the supplied WAV and BMP files, independent of any media library,
// so that the tests see exactly what is stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumika::assets::test {

struct WavInfo {
    int format = 0; // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<int16_t> samples; // only filled for 16-bit PCM

    int milliseconds() const {
        return sampleRate == 0 || channels == 0
                   ? 0
                   : static_cast<int>(samples.size() * 1000 / (sampleRate * channels));
    }
};

// Walks the RIFF chunks; nothing when the file is not a RIFF WAVE with "fmt " and "data".
std::optional<WavInfo> readWav(const std::string& path);

struct BmpInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int compression = -1;
    int paletteEntries = 0;
};

// The file and info headers; nothing when the file does not start with "BM".
std::optional<BmpInfo> readBmp(const std::string& path);

} // namespace lumika::assets::test
