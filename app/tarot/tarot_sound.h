#pragma once
// The tarot window's sounds: card swishes, snaps and chords from the program's folder, played
// only while voice output (TS4) is on.

#include "core/services.h"

namespace lumika {

enum class SoundWait { No, Yes };

// With SoundWait::Yes the call returns when the sound has ended.
void PlayTarotSound(Services& services, const char* fileName, SoundWait wait);

} // namespace lumika
