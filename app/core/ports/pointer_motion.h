#pragma once
// Word from the display that the pointer moved, so that nobody has to ask where it is over and
// over while it lies still.

#include "core/subscription.h"

#include <functional>

namespace lumika {

class PointerMotion {
public:
    virtual ~PointerMotion() = default;
    // Calls `moved` on the user-interface thread after the pointer moved (once for a burst of
    // motion) until the subscription ends; replaces an earlier callback. Nothing is watched
    // while no subscription lives.
    virtual Subscription start(std::function<void()> moved) = 0;
};

} // namespace lumika
