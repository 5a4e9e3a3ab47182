/*
 * Reads and writes window properties over xcb, sends requests to the window manager and measures
 * windows. The reading functions wait for the server and turn a failed reply into an empty result,
 * while SetListProperty only queues its change. An atom that could not be had makes the property
 * and message functions do nothing.
 */
#include "x11_properties.h"

#include <algorithm>
#include <cstdlib>

namespace lumika {

xcb_window_t RootWindow(xcb_connection_t* c) {
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

std::vector<std::uint32_t> ListProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom,
                                        xcb_atom_t type) {
    std::vector<std::uint32_t> values;
    if (atom == XCB_ATOM_NONE || w == XCB_WINDOW_NONE)
        return values;
    // The length is in 4-byte units, so at most 64 KiB are read. A property that is absent or of
    // another type fails the check below and gives an empty list.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, type, 0, 16384), nullptr);
    if (reply && reply->type == type && reply->format == 32) {
        const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // The value's length is in bytes: 12 bytes are 3 values.
        values.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::optional<std::uint32_t> ValueProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom,
                                           xcb_atom_t type) {
    const std::vector<std::uint32_t> values = ListProperty(c, w, atom, type);
    return values.empty() ? std::nullopt : std::optional(values.front());
}

void SetListProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom, xcb_atom_t type,
                     const std::vector<std::uint32_t>& values) {
    if (atom == XCB_ATOM_NONE)
        return;
    // Replaces the whole property. It is not flushed here, but keeps its order among the
    // connection's other requests.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom, type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

void AskWindowManager(xcb_connection_t* c, xcb_window_t w, xcb_atom_t message,
                      std::initializer_list<std::uint32_t> data) {
    if (message == XCB_ATOM_NONE)
        return;
    // Zeroed first, so words the caller leaves out are sent as 0; a message holds five.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = message;
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), event.data.data32);
    // Sent to the root window with these masks, which is where a window manager listens for such
    // requests.
    xcb_send_event(c, 0, RootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

void ListenTo(xcb_connection_t* c, xcb_window_t w, std::uint32_t eventMask) {
    // The checked request waits and collects its error here, so a window already gone does not put
    // one in the event queue. The mask replaces what this connection selected on the window
    // before.
    std::free(xcb_request_check(
        c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK, &eventMask)));
}

std::optional<QRect> RectOnScreen(xcb_connection_t* c, xcb_window_t w) {
    // Both requests go out before either reply is awaited, saving a round trip.
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(c, w);
    const xcb_translate_coordinates_cookie_t at =
        xcb_translate_coordinates(c, w, RootWindow(c), 0, 0);
    xcb_get_geometry_reply_t* s = xcb_get_geometry_reply(c, size, nullptr);
    xcb_translate_coordinates_reply_t* a = xcb_translate_coordinates_reply(c, at, nullptr);
    std::optional<QRect> rect;
    // Either reply is null when the window no longer exists, and then there is no rectangle.
    if (s && a)
        rect = QRect(a->dst_x, a->dst_y, s->width, s->height);
    std::free(s);
    std::free(a);
    return rect;
}

} // namespace lumika
