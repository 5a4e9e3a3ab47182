#pragma once
// What the clock asks of the program around ending the session.

#include <functional>

namespace lumika {

struct ClockHooks {
    std::function<void()> prepareExit; // saves the settings before the session is ended
    std::function<void()> quit;        // ends the program once the system accepted the end
};

} // namespace lumika
