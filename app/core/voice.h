#pragma once
// Voice clips, sounds, the user-interface-friendly wait and the night test, shared by every
// window. Clips are WAV files in the program's folder; a missing clip is silent.

#include "core/ports/clock.h"
#include "core/ports/scheduler.h"
#include "core/ports/sound.h"
#include "core/shared_state.h"

#include <string>

namespace lumika {

class Voice {
public:
    Voice(SharedState& state, Sound& sound, const Clock& clock, Scheduler& scheduler)
        : state_(state), sound_(sound), clock_(clock), scheduler_(scheduler) {}

    // ProgramDir + name, synchronously, while voice output (TS4) is on.
    void PlayVoice(const std::string& name);
    // As PlayVoice but returns at once; ChimeDone tells whether playback started.
    void PlayVoiceAsync(const std::string& name);
    // A full path, synchronously, while voice output is on.
    void PlayWaveFile(const std::string& path);
    // A full path, synchronously, whatever the options say.
    void PlaySoundAndWait(const std::string& path);

    // Waits `seconds` while pending events keep running. A nested call returns at once; the
    // wait also ends when the clock passes midnight or reads 00:00:01.
    void WaitSeconds(double seconds);

    bool IsNight() const;

private:
    SharedState& state_;
    Sound& sound_;
    const Clock& clock_;
    Scheduler& scheduler_;
};

// The part of a path after its last ":", "\" or "/".
std::string FileTitle(const std::string& path);

// True when the time of day falls in the night window: at or after `from`, or at or before `to`.
bool IsNightTime(const std::string& timeText, const std::string& from, const std::string& to);

} // namespace lumika
