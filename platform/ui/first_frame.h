#pragma once
// A program's first window drawn before its first slow step.

#include <QWidget>

#include <chrono>

namespace lumika {

// Shows `window` and returns once its first frame has been drawn and sent to the window system,
// or after `limit` where the window is never exposed. Until then only what the window system
// sends is handled: input and timers wait. Without it the window would reach the screen only
// when the event loop next ran, after whatever slow step comes next.
void ShowFirstFrame(QWidget* window,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(500));

} // namespace lumika
