/*
 * Plays clips subject to the voice option, waits while events keep running, and tells whether it
 * is night. The wait and the asynchronous clip report through flags in the shared state, so the
 * guard against nested waits covers every Voice object built on that state.
 */
#include "core/voice.h"

#include <algorithm>
#include <cmath>

namespace lumika {

void Voice::PlayVoice(const std::string& name) {
    if (state_.settings.voice())
        sound_.playSync(state_.ProgramDir + name);
}

void Voice::PlayVoiceAsync(const std::string& name) {
    // With voice off, ChimeDone keeps its earlier value.
    if (state_.settings.voice())
        state_.ChimeDone = sound_.playAsync(state_.ProgramDir + name);
}

void Voice::PlayWaveFile(const std::string& path) {
    if (state_.settings.voice())
        sound_.playSync(path);
}

void Voice::PlaySoundAndWait(const std::string& path) {
    sound_.playSync(path);
}

void Voice::WaitSeconds(double seconds) {
    if (state_.Waiting)
        return;
    state_.Waiting = true;
    const double start = clock_.now().secondsSinceMidnight();
    for (;;) {
        const DateTime now = clock_.now();
        const double t = now.secondsSinceMidnight();
        if (t < start || TimeText(now) == "00:00:01")
            break; // midnight: the seconds-since-midnight clock went back
        const double left = seconds - (t - start);
        if (left <= 0)
            break;
        // Sleep until the wait is over, waking at midnight and at 00:00:01, where it ends
        // early; never spin.
        const double boundary = t < 1.0 ? 1.0 : 86400.0;
        // At 86399.5 with 10 seconds left this sleeps 500 ms, and the next pass sees the clock
        // gone back.
        scheduler_.runPendingEvents(
            std::max(1, static_cast<int>(std::ceil(std::min(left, boundary - t) * 1000.0))));
    }
    state_.Waiting = false;
}

bool Voice::IsNight() const {
    return state_.settings.adultMode() &&
           IsNightTime(TimeText(clock_.now()), state_.NightFrom, state_.NightTo);
}

bool IsNightTime(const std::string& timeText, const std::string& from, const std::string& to) {
    // Plain string order works for zero-padded "hh:mm:ss". The "or" suits a window across
    // midnight: with 21:00:00 and 06:00:00, 23:15:00 and 05:00:00 match, 12:00:00 does not.
    return timeText >= from || timeText <= to;
}

std::string FileTitle(const std::string& path) {
    auto cut = path.find_last_of(":\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace lumika
