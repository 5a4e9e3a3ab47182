#pragma once
// The audio-CD drive over libcdio, read with paranoia on a worker thread and played through a
// sound device of its own. The worker alone touches the drive, so a slow or scratched disc never
// holds up the caller. The sound device is opened and closed on the caller's thread (SDL cannot
// open devices from two threads at once) and only while playing, so an idle or paused player
// keeps no mixer thread awake.

#include "core/ports/cd_audio.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumika {

class CdioAudio : public CdAudio {
public:
    // `device`: a drive or a CUE/BIN image; empty for the first CD drive.
    explicit CdioAudio(std::string device = {});
    ~CdioAudio() override;
    bool driveFound() override;
    CdioAudio(const CdioAudio&) = delete;
    CdioAudio& operator=(const CdioAudio&) = delete;

    Status open() override;
    void close() override;
    CdStatus status() override;
    Status play() override;
    Status pause() override;
    Status stop() override;
    Status seekToStart() override;
    Status seekTrack(int track) override;
    Status eject() override;
    Status closeTray() override;

private:
    // Sectors [start, end) of one audio track.
    struct Span {
        std::int32_t start = 0, end = 0;
    };

    enum class Job { Load, CloseTrayAndLoad, Eject };
    struct Drive;  // the worker's libcdio handles
    struct Loaded; // what the worker learnt of the disc

    void run();
    Loaded load(Drive& drive, bool closeTrayFirst);
    Loaded ejectDisc(Drive& drive);
    void readAhead(std::unique_lock<std::mutex>& lock, Drive& drive);

    // These run on the caller's thread with `m_` held.
    Status startPlaying();
    void stopSound();
    void schedule(Job job);
    std::int32_t heardSector() const;
    Status ready() const; // an error unless a disc is stopped, playing or paused

    const std::string device_;
    std::thread worker_;

    mutable std::mutex m_;
    std::condition_variable wake_;
    // Everything below is shared with the worker and guarded by `m_`.
    CdMode mode_ = CdMode::Closed;
    std::optional<Error> error_;
    std::vector<Span> tracks_;
    bool image_ = false;
    std::deque<Job> jobs_;
    bool quit_ = false;
    bool playWhenLoaded_ = false;
    bool ended_ = false;        // ran off the end of the disc: the sound device is to be closed
    std::int32_t position_ = 0; // the sector heard next while not playing
    std::int32_t readPos_ = 0;  // the sector the worker reads next while playing
    bool reposition_ = false;   // the reader must seek to `readPos_` first
    unsigned generation_ = 0;   // changes on every jump, so a sector read before it is dropped
    std::uint32_t sound_ = 0;   // the SDL audio device while playing
};

} // namespace lumika
