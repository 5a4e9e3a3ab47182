#pragma once
// Word from the display that the pointer moved, so that nobody has to ask where it is over and
// over while it lies still.

#include <functional>

namespace lumika {

class PointerMotion {
public:
    virtual ~PointerMotion() = default;
    // Calls `moved` on the user-interface thread after the pointer moved (once for a burst of
    // motion); replaces an earlier callback.
    virtual void start(std::function<void()> moved) = 0;
    virtual void stop() = 0;
};

} // namespace lumika
