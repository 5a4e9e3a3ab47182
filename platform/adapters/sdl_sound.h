#pragma once
// WAV playback through SDL2_mixer. The sound device is opened on demand and closed again once
// nothing has played for a few seconds, so an idle program keeps no mixer thread awake; after a
// quiet half minute SDL itself is let go until the next clip.

#include "core/before_read.h"
#include "core/ports/sound.h"

#include <QTimer>
#include <map>

struct Mix_Chunk;

namespace lumika {

class SdlSound : public Sound {
public:
    // `beforeRead` is given each clip's path before the clip is read.
    explicit SdlSound(BeforeRead beforeRead = {});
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

    BeforeRead beforeRead_;
    bool open_ = false;
    bool silentDriver_ = false;         // no sound device: the dummy driver plays
    std::map<int, Mix_Chunk*> playing_; // channel → clip
    QTimer reaper_;
    QTimer letGo_; // the quiet half minute before the libraries are let go
    int idleReaps_ = 0;
};

} // namespace lumika
