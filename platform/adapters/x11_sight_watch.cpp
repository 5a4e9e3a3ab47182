/*
 * Reports to a Sight whether a window is hidden by a screen saver, a powered-down display,
 * unmapping or other windows. The constructor opens its own X connection, and the three watch
 * methods select events and report the state found at that moment, waiting for the server's
 * replies. From then on the socket notifier drives readEvents(), which turns events into further
 * reports. An extension that is absent leaves its code at -1, and its events are then ignored.
 */
#include "adapters/x11_sight_watch.h"

#include <QSocketNotifier>

#include <algorithm>
#include <initializer_list>

#include <cstdlib>
#include <cstring>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace lumika {
namespace {

// The two extensions' requests as they go on the wire (libxcb ships no bindings for them
// here): major opcode, minor opcode, length in 4-byte units, then the fields.
constexpr std::uint8_t SaverQueryInfo = 0, SaverSelectInput = 2;
constexpr std::uint8_t PowerGetVersion = 0, PowerInfo = 7, PowerSelectInput = 8;
constexpr std::uint32_t SaverNotifyMask = 1, PowerInfoNotifyMask = 1;
constexpr std::uint8_t SaverOff = 0, SaverOn = 1; // 2: a saver cycling its pictures, still on
constexpr std::uint16_t PowerOn = 0;

// Laid out as the bytes sent: a 4-byte header and up to two 4-byte fields, without padding.
struct Request {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t fields[2];
};

// Returns the sequence number that reply() waits on. At most two fields fit, and the count is not
// checked here.
unsigned send(xcb_connection_t* c, int major, std::uint8_t minor,
              std::initializer_list<std::uint32_t> fields, bool hasReply) {
    Request r{};
    r.major = static_cast<std::uint8_t>(major);
    r.minor = minor;
    // The header counts as one unit: two fields give 3, so 12 bytes are sent.
    r.length = static_cast<std::uint16_t>(1 + fields.size());
    std::copy(fields.begin(), fields.end(), r.fields);
    // xcb_send_request may use the two entries before the pointer it is given, so the request sits
    // at index 2 and the first two stay free for the library.
    iovec parts[4]{};
    parts[2].iov_base = &r;
    parts[2].iov_len = 4 * r.length;
    xcb_protocol_request_t how{};
    how.count = 1;
    how.opcode = r.major; // no extension record: the major opcode is ours to give
    // Must agree with the request: xcb keeps a reply for the caller only when the request is
    // marked as having one.
    how.isvoid = hasReply ? 0 : 1;
    return xcb_send_request(c, 0, parts + 2, &how);
}

// The reply's bytes, or null when the server refused the request.
std::unique_ptr<std::uint8_t, decltype(&std::free)> reply(xcb_connection_t* c, unsigned seq) {
    xcb_generic_error_t* error = nullptr;
    // Blocks until the server answers; it also flushes the request, so callers need no flush of
    // their own.
    void* r = xcb_wait_for_reply(c, seq, &error);
    std::free(error);
    return {static_cast<std::uint8_t*>(r), &std::free};
}

// Copied rather than cast, so alignment does not matter. The caller keeps the offset inside the
// reply or event.
template <typename T> T at(const std::uint8_t* bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

// Asks by name, since there is no xcb extension record to look up. The result points into `out`,
// so it lives as long as the caller's variable.
const xcb_query_extension_reply_t* extension(xcb_connection_t* c, const char* name,
                                             xcb_query_extension_reply_t& out) {
    auto* r = xcb_query_extension_reply(
        c, xcb_query_extension(c, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (!r)
        return nullptr;
    out = *r;
    std::free(r);
    return out.present ? &out : nullptr;
}

} // namespace

X11SightWatch::X11SightWatch(Sight& sight, std::uint32_t window) : sight_(sight), window_(window) {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return;
    }
    // Set once a screen is found; the earlier returns disconnect by themselves, and the destructor
    // then has nothing to release.
    connection_ = c;
    root_ = it.data->root;
    watchScreenSaver();
    watchDisplayPower();
    watchWindow();
    xcb_flush(c);
    // Must exist before the readEvents() call below, which switches it off if the connection has
    // failed.
    notifier_ =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    readEvents(); // anything xcb already holds would not make the socket readable again
}

X11SightWatch::~X11SightWatch() {
    // Removed before the disconnect closes its socket.
    notifier_.reset();
    if (connection_)
        xcb_disconnect(connection_);
}

void X11SightWatch::watchScreenSaver() {
    xcb_query_extension_reply_t ext{};
    if (!extension(connection_, "MIT-SCREEN-SAVER", ext))
        return;
    saverEvent_ = ext.first_event;
    // Selected before the state is asked for, so a change between the two still arrives as an
    // event.
    send(connection_, ext.major_opcode, SaverSelectInput, {root_, SaverNotifyMask}, false);
    if (auto info =
            reply(connection_, send(connection_, ext.major_opcode, SaverQueryInfo, {root_}, true)))
        sight_.report(Unseen::ScreenSaver, info.get()[1] == SaverOn);
}

void X11SightWatch::watchDisplayPower() {
    xcb_query_extension_reply_t ext{};
    if (!extension(connection_, "DPMS", ext))
        return;
    // Word of a change comes from version 1.2 on; an older server is looked at only here.
    auto version = reply(
        connection_, send(connection_, ext.major_opcode, PowerGetVersion, {1u | (2u << 16)}, true));
    // The 16 bits at offset 8 are the power level and byte 10 tells whether power management is
    // enabled. Both count: a level other than on with the flag at 0 is not reported as off.
    if (auto info = reply(connection_, send(connection_, ext.major_opcode, PowerInfo, {}, true)))
        sight_.report(Unseen::DisplayOff, at<std::uint8_t>(info.get(), 10) &&
                                              at<std::uint16_t>(info.get(), 8) != PowerOn);
    if (!version)
        return;
    const auto major = at<std::uint16_t>(version.get(), 8);
    const auto minor = at<std::uint16_t>(version.get(), 10);
    // 1.1 fails and 1.2 or 2.0 passes. Until powerOpcode_ is set, readEvents() skips power events.
    if (major > 1 || (major == 1 && minor >= 2)) {
        powerOpcode_ = ext.major_opcode;
        send(connection_, ext.major_opcode, PowerSelectInput, {PowerInfoNotifyMask}, false);
    }
}

void X11SightWatch::watchWindow() {
    // Our own connection's mask on her window leaves Qt's mask as it is.
    const std::uint32_t mask = XCB_EVENT_MASK_VISIBILITY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, window_, XCB_CW_EVENT_MASK, &mask);
    // Asked after the mask is set, so no later map change is missed. Visibility has no such query
    // here; Obscured is first reported when an event comes.
    auto* attributes = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window_), nullptr);
    // No reply means the window could not be queried, and nothing is reported. A window mapped
    // inside an unmapped parent is not viewable and counts as unmapped.
    if (attributes)
        sight_.report(Unseen::Unmapped, attributes->map_state != XCB_MAP_STATE_VIEWABLE);
    std::free(attributes);
}

void X11SightWatch::readEvents() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
        // Drops the bit that marks events sent by another client.
        const int type = e->response_type & 0x7F;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(e);
        if (type == XCB_VISIBILITY_NOTIFY) {
            const auto* v = reinterpret_cast<const xcb_visibility_notify_event_t*>(e);
            if (v->window == window_)
                sight_.report(Unseen::Obscured, v->state == XCB_VISIBILITY_FULLY_OBSCURED);
        } else if (type == XCB_MAP_NOTIFY || type == XCB_UNMAP_NOTIFY) {
            // One cast serves both types, because map and unmap events hold the window at the same
            // offset.
            if (reinterpret_cast<const xcb_map_notify_event_t*>(e)->window == window_)
                sight_.report(Unseen::Unmapped, type == XCB_UNMAP_NOTIFY);
        } else if (saverEvent_ >= 0 && type == saverEvent_) {
            // Byte 1 is the saver's state. Values other than on and off make no report, so the
            // last one stands.
            const std::uint8_t state = bytes[1];
            if (state == SaverOn || state == SaverOff)
                sight_.report(Unseen::ScreenSaver, state == SaverOn);
        } else if (type == XCB_GE_GENERIC && powerOpcode_ >= 0 && bytes[1] == powerOpcode_ &&
                   at<std::uint16_t>(bytes, 8) == 0) { // DPMSInfoNotify
            // In this event the level is at offset 16 and the enabled flag at 18, not at 8 and 10
            // as in the reply.
            sight_.report(Unseen::DisplayOff, bytes[18] && at<std::uint16_t>(bytes, 16) != PowerOn);
        }
        std::free(e);
    }
    if (xcb_connection_has_error(connection_))
        notifier_->setEnabled(false); // the server went away; the program goes with it
}

} // namespace lumika
