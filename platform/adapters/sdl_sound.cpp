#include "sdl_sound.h"

#include "blocking_wait.h"
#include "sdl_library.h"

#include <malloc.h>
#include <unistd.h>
#include <utility>

namespace lumika {

namespace {
constexpr int ReapMs = 200;
constexpr int IdleReapsBeforeClose = 15; // about 3 s of silence
// Loading the libraries again takes some 15 ms, so they stay through the pauses between clips.
constexpr int QuietMsBeforeLettingGo = 30 * 1000;
} // namespace

SdlSound::SdlSound(BeforeRead beforeRead) : beforeRead_(std::move(beforeRead)) {
    reaper_.setInterval(ReapMs);
    QObject::connect(&reaper_, &QTimer::timeout, [this] { reap(); });
    letGo_.setSingleShot(true);
    letGo_.setInterval(QuietMsBeforeLettingGo);
    QObject::connect(&letGo_, &QTimer::timeout, [] {
        UnloadSdlIfUnused();
        ::malloc_trim(0); // the heap the mixer and its thread used goes back to the system
    });
}

SdlSound::~SdlSound() {
    close();
}

bool SdlSound::open() {
    if (open_)
        return true;
    const SdlApi* sdl = Sdl();
    if (!sdl)
        return false; // no SDL: silent
    const auto openDevice = [sdl] {
        if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false; // no driver found anything to play on
        if (sdl->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
            return true;
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    // No sound device: carry on silently with the dummy driver, which keeps the clips' length.
    // Once found, no device is tried again at every clip.
    if (silentDriver_ || !openDevice()) {
        silentDriver_ = true;
        sdl->SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!openDevice())
            return false;
    }
    sdl->Mix_AllocateChannels(16);
    open_ = true;
    letGo_.stop();
    return true;
}

void SdlSound::close() {
    if (!open_)
        return;
    Sdl()->Mix_HaltChannel(-1);
    for (auto& [channel, chunk] : playing_)
        Sdl()->Mix_FreeChunk(chunk);
    playing_.clear();
    Sdl()->Mix_CloseAudio();
    Sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    reaper_.stop();
    letGo_.start();
}

int SdlSound::start(const std::string& path) {
    if (beforeRead_)
        beforeRead_(path);
    if (::access(path.c_str(), R_OK) != 0)
        return -1; // a missing clip is silent and needs no sound device
    if (!open())
        return -1;
    Mix_Chunk* chunk = Sdl()->Mix_LoadWAV(path.c_str());
    if (!chunk)
        return -1; // missing or unreadable: silent
    int channel = Sdl()->Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        Sdl()->Mix_FreeChunk(chunk);
        return -1;
    }
    // The channel may still hold a clip that finished before anyone reaped it.
    if (auto old = playing_.find(channel); old != playing_.end()) {
        Sdl()->Mix_FreeChunk(old->second);
        playing_.erase(old);
    }
    playing_[channel] = chunk;
    idleReaps_ = 0;
    if (!reaper_.isActive())
        reaper_.start();
    return channel;
}

void SdlSound::playSync(const std::string& path) {
    const int channel = start(path);
    if (channel < 0)
        return;
    // Blocking, as the caller expects, while the windows stay drawn.
    WaitKeepingWindowsDrawn([channel] { return Sdl()->Mix_Playing(channel) == 0; });
}

bool SdlSound::playAsync(const std::string& path) {
    return start(path) >= 0;
}

void SdlSound::reap() {
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (Sdl()->Mix_Playing(it->first)) {
            ++it;
            continue;
        }
        Sdl()->Mix_FreeChunk(it->second);
        it = playing_.erase(it);
    }
    if (!playing_.empty()) {
        idleReaps_ = 0;
        return;
    }
    if (++idleReaps_ >= IdleReapsBeforeClose)
        close();
}

} // namespace lumika
