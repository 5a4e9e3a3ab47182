#pragma once
// What the X server tells of who can see a window: the screen saver (MIT-SCREEN-SAVER), the
// monitor's power level (DPMS 1.2 events), and the window's own map state and visibility
// (VisibilityNotify), all through a connection of our own, reported to a Sight as they change.
// Nothing polls: each fact comes as an event.

#include "core/sight.h"

#include <cstdint>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace lumika {

class X11SightWatch {
public:
    // Watches $DISPLAY and the X window `window`; without a display it reports nothing.
    X11SightWatch(Sight& sight, std::uint32_t window);
    ~X11SightWatch();
    X11SightWatch(const X11SightWatch&) = delete;
    X11SightWatch& operator=(const X11SightWatch&) = delete;

private:
    void watchScreenSaver();
    void watchDisplayPower();
    void watchWindow();
    void readEvents();

    Sight& sight_;
    std::uint32_t window_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    int saverEvent_ = -1;  // the screen saver's first event code
    int powerOpcode_ = -1; // the DPMS extension's major opcode
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace lumika
