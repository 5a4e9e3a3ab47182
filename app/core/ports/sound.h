#pragma once
// WAV playback by full path; a missing or unreadable file is silent.

#include <string>

namespace lumika {

class Sound {
public:
    virtual ~Sound() = default;
    // Returns when the clip has ended.
    virtual void playSync(const std::string& path) = 0;
    // Returns at once; true when playback started.
    virtual bool playAsync(const std::string& path) = 0;
};

} // namespace lumika
