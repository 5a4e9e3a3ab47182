// Writes mono 16-bit PCM RIFF WAV files.
#pragma once

#include <QString>

#include <vector>

namespace lumika::assets {

inline constexpr int kSampleRate = 22050;

// `samples` in [-1, 1]; values outside are clipped. Returns false when the file cannot be written.
bool writeWav(const std::vector<double>& samples, const QString& path);

} // namespace lumika::assets
