#pragma once
// A blocking step (a voice clip played to its end) keeps the program's windows drawn: while it
// lasts, exposes, frame changes, pending repaints and the session's signals are handled, but no
// timer fires and no user input is taken, so everything else waits for the step as it must.

#include <functional>

namespace lumika {

// Runs the window system's drawing work until `finished()` is true, sleeping between checks.
void WaitKeepingWindowsDrawn(const std::function<bool()>& finished);

// True while a WaitKeepingWindowsDrawn runs (code that ends the program asks).
bool InsideBlockingWait();

} // namespace lumika
