#pragma once
// What every window is handed: the shared state, the voice helpers and the ports.

#include "core/ports/clipboard.h"
#include "core/ports/clock.h"
#include "core/ports/dialogs.h"
#include "core/ports/random.h"
#include "core/ports/scheduler.h"
#include "core/ports/sound.h"
#include "core/ports/system.h"
#include "core/shared_state.h"
#include "core/voice.h"

namespace lumika {

struct Services {
    SharedState& state;
    Clock& clock;
    Random& random;
    Scheduler& scheduler;
    Sound& sound;
    Dialogs& dialogs;
    Clipboard& clipboard;
    System& system;
    Voice& voice;
};

} // namespace lumika
