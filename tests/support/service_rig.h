#pragma once
// Every port as a fake, on virtual time, with the Services a window is handed.

#include "core/services.h"
#include "fakes.h"

namespace lumika::testing {

struct ServiceRig {
    SharedState state;
    FakeClock clock;
    FakeScheduler scheduler{clock};
    FakeRandom random;
    FakeSound sound;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakeSystem system;
    Voice voice{state, sound, clock, scheduler};
    Services services{state, clock, random, scheduler, sound, dialogs, clipboard, system, voice};
};

} // namespace lumika::testing
