#pragma once
// The hourly time signal: "TIME.WAV" three seconds before the full hour, once per hour. Any
// asynchronous clip of the hour sets ChimeDone and so stands in for it; minute 00 clears it.

#include "core/ports/clock.h"
#include "core/shared_state.h"
#include "core/voice.h"

namespace lumika {

enum class ChimeAction { None, Play, Clear };

// What the clock's tick does about the signal at `now`, with the signal option on.
ChimeAction ChimeStep(const DateTime& now, bool chimeDone);

// Applies the step while the hourly chime (TS1) is on.
void SoundTimeSignal(const DateTime& now, SharedState& state, Voice& voice);

} // namespace lumika
