/*
 * Turns raw motion events from a private X connection into calls of the held callback. The first
 * start() tries to connect, and without a usable server this and later starts go to the fallback.
 * While someone listens, the event selection and the notifier are both on; stop() turns both off
 * but keeps the connection for the next start.
 */
#include "adapters/x11_pointer_motion.h"

#include <QSocketNotifier>

#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace lumika {

X11PointerMotion::X11PointerMotion(PointerMotion& fallback) : fallback_(fallback) {}

void X11PointerMotion::connect() {
    // Set before the attempt, so a failed connection is not tried again.
    connectTried_ = true;
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even on failure, and that too must be released.
        xcb_disconnect(c);
        return;
    }
    // This reply belongs to xcb's cache and must not be freed, unlike the version reply.
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_input_id);
    xcb_input_xi_query_version_reply_t* version =
        ext && ext->present
            ? xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr)
            : nullptr;
    // Raw events reach the root window whatever grabs are active from XInput 2.1 on.
    const bool usable = version && (version->major_version > 2 ||
                                    (version->major_version == 2 && version->minor_version >= 1));
    std::free(version);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!usable || !it.rem) {
        xcb_disconnect(c);
        return;
    }
    connection_ = c;
    opcode_ = ext->major_opcode;
    root_ = it.data->root;
    notifier_ =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    notifier_->setEnabled(false);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

X11PointerMotion::~X11PointerMotion() {
    // The notifier goes first, as disconnecting closes the socket it watches.
    notifier_.reset();
    if (connection_)
        xcb_disconnect(connection_);
}

Subscription X11PointerMotion::start(std::function<void()> moved) {
    if (!connectTried_)
        connect();
    if (!connection_)
        return fallback_.start(std::move(moved));
    // Held before events are read, so motion found by readEvents() below already has a listener.
    Subscription held = moved_.hold(std::move(moved));
    if (!watching_) {
        watching_ = true;
        select(true);
        notifier_->setEnabled(true);
        readEvents(); // anything xcb already holds would not make the socket readable again
    }
    return held;
}

void X11PointerMotion::stop() {
    if (!watching_)
        return;
    watching_ = false;
    notifier_->setEnabled(false);
    select(false); // the server stops sending: she sleeps undisturbed
}

void X11PointerMotion::select(bool on) {
    // The request wants the mask words directly behind the head. The head is 4 bytes, so no
    // padding comes between, and mask_len counts 4-byte words.
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = on ? XCB_INPUT_XI_EVENT_MASK_RAW_MOTION : 0;
    xcb_input_xi_select_events(connection_, root_, 1, &mask.head);
    xcb_flush(connection_);
}

void X11PointerMotion::readEvents() {
    bool moved = false;
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
        // The top bit marks events sent by another client; the mask removes it before the type is
        // compared.
        if ((e->response_type & 0x7F) == XCB_GE_GENERIC) {
            const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
            // Extensions share the generic event type, so the major opcode must match too.
            moved = moved || (ge->extension == opcode_ && ge->event_type == XCB_INPUT_RAW_MOTION);
        }
        std::free(e);
    }
    if (xcb_connection_has_error(connection_)) {
        // A dead connection's socket stays readable and would wake the notifier without end.
        notifier_->setEnabled(false); // the server went away; the program goes with it
        return;
    }
    // One call for the whole burst read here.
    if (moved && watching_)
        moved_();
}

} // namespace lumika
