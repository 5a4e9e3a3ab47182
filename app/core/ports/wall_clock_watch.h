#pragma once
// Jumps of the wall clock: set by hand or by time synchronisation, or the machine waking from
// suspend. Between two reports the wall clock runs with the steady clock.

#include "core/subscription.h"

#include <functional>

namespace lumika {

class WallClockWatch {
public:
    virtual ~WallClockWatch() = default;
    // `changed` runs on the user-interface thread after each jump, forward or back, until the
    // subscription ends; it replaces an earlier callback.
    virtual Subscription onChange(std::function<void()> changed) = 0;
    // Milliseconds of a clock that only runs forward and stands still during suspend.
    virtual long long steadyMs() const = 0;
};

} // namespace lumika
