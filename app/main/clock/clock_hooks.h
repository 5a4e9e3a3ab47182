#pragma once
// What the clock asks of the program around ending the session, and the report of wall-clock
// jumps it follows.

#include "core/ports/wall_clock_watch.h"

#include <functional>

namespace lumika {

struct ClockHooks {
    std::function<void()> prepareExit;   // saves the settings before the session is ended
    std::function<void()> quit;          // closes every window and ends the program, once the
                                         // system accepted the end
    WallClockWatch* wallClock = nullptr; // none: jumps are not noticed and nothing is caught up
};

} // namespace lumika
