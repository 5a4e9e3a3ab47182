/*
 * Decides on a clock tick whether to sound the hourly signal, clear its flag or do nothing, and
 * applies that decision to the shared state and the voice.
 */
#include "main/clock/chime.h"

namespace lumika {

ChimeAction ChimeStep(const DateTime& now, bool chimeDone) {
    if (now.minute == 0)
        return ChimeAction::Clear;
    // Needs a tick within second 57 itself; one at 59:58 gives None.
    if (!chimeDone && now.minute == 59 && now.second == 57)
        return ChimeAction::Play;
    return ChimeAction::None;
}

void SoundTimeSignal(const DateTime& now, SharedState& state, Voice& voice) {
    if (!state.settings.hourlyChime())
        return;
    switch (ChimeStep(now, state.ChimeDone)) {
    case ChimeAction::Play:
        voice.PlayVoiceAsync("TIME.WAV"); // sets ChimeDone, so the second tick at :57 is quiet
        break;
    case ChimeAction::Clear:
        state.ChimeDone = false;
        break;
    case ChimeAction::None:
        break;
    }
}

} // namespace lumika
