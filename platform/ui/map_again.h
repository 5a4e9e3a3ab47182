#pragma once
// A window shown at the very moment the window manager starts (as a session's autostart shows
// it at login) may never reach the screen: its map request goes to a manager that is not ready
// to take it, and nothing asks again. A watched window that is still unexposed a few seconds
// after it was shown, unmapped and unknown to any window manager, is mapped again (and again, a
// few times, while that lasts).

#include <chrono>

class QWidget;

namespace lumika {

inline constexpr std::chrono::milliseconds MapAgainAfter{3000};

// Watches every show of the top-level `window` from now on, for as long as it lives. Does
// nothing off X11.
void MapAgainWhenNotExposed(QWidget* window, std::chrono::milliseconds after = MapAgainAfter);

} // namespace lumika
