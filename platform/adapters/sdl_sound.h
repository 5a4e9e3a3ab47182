#pragma once
// WAV playback through SDL2_mixer. The sound device is opened on demand and closed again once
// nothing has played for a while, so an idle program keeps no mixer thread awake.

#include "core/ports/sound.h"

#include <QTimer>
#include <map>

struct Mix_Chunk;

namespace lumika {

class SdlSound : public Sound {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void playSync(const std::string& path) override;
    bool playAsync(const std::string& path) override;

private:
    bool open();
    void close();
    int start(const std::string& path); // channel, or −1
    void reap();                        // frees finished clips; closes the idle device

    bool initialised_ = false;
    bool open_ = false;
    std::map<int, Mix_Chunk*> playing_; // channel → clip
    QTimer reaper_;
    int idleReaps_ = 0;
};

} // namespace lumika
