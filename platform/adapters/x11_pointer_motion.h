#pragma once
// Pointer motion as the X server reports it: XInput 2 raw motion events on the root window,
// through a connection of our own, so that nothing polls while the pointer lies still.

#include "core/ports/pointer_motion.h"

#include <cstdint>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace lumika {

class X11PointerMotion : public PointerMotion {
public:
    // Connects to $DISPLAY when first started, not at start-up; without a display or without
    // XInput 2.1 there, `fallback` watches instead.
    explicit X11PointerMotion(PointerMotion& fallback);
    ~X11PointerMotion() override;
    X11PointerMotion(const X11PointerMotion&) = delete;
    X11PointerMotion& operator=(const X11PointerMotion&) = delete;

    Subscription start(std::function<void()> moved) override;

private:
    void stop(); // nobody listens any more
    void connect();
    void select(bool on);
    void readEvents();

    PointerMotion& fallback_;
    bool connectTried_ = false;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint8_t opcode_ = 0; // the XInput extension's
    std::unique_ptr<QSocketNotifier> notifier_;
    bool watching_ = false;
    CallbackSlot moved_{[this] { stop(); }};
};

} // namespace lumika
