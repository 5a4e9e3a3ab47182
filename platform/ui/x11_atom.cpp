/*
 * Looks up X11 atoms through a table shared by all callers, keyed by connection and name.
 * RequestAtoms only sends requests and stores their cookies; AtomNamed sends one if need be, then
 * reads the reply once and keeps it. The remaining functions bridge Qt's native interface and
 * events to xcb.
 */
#include "x11_atom.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace lumika {

namespace {

// An atom asked for: its answer, or the request whose answer is still to be read.
struct Asked {
    xcb_intern_atom_cookie_t cookie{};
    std::optional<xcb_atom_t> atom;
};

std::mutex askedLock;
std::map<std::pair<xcb_connection_t*, std::string>, Asked> asked;

xcb_intern_atom_cookie_t ask(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

} // namespace

xcb_atom_t AtomNamed(xcb_connection_t* c, const char* name) {
    // Held while waiting for the reply too, because a cookie's reply can be read only once.
    const std::lock_guard hold(askedLock);
    auto [it, added] = asked.try_emplace({c, name});
    Asked& a = it->second;
    if (added)
        a.cookie = ask(c, name);
    if (!a.atom) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, a.cookie, nullptr);
        // A failure is stored as XCB_ATOM_NONE, so it is not asked for again.
        a.atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    return *a.atom;
}

void RequestAtoms(xcb_connection_t* c, std::initializer_list<const char*> names) {
    if (!c)
        return;
    const std::lock_guard hold(askedLock);
    for (const char* name : names)
        if (auto [it, added] = asked.try_emplace({c, name}); added)
            it->second.cookie = ask(c, name);
    // Without this the requests could sit in xcb's buffer instead of being answered meanwhile.
    xcb_flush(c);
}

xcb_connection_t* QtX11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const xcb_property_notify_event_t* AsPropertyNotify(const QByteArray& type, void* message) {
    if (type != "xcb_generic_event_t")
        return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return nullptr;
    return static_cast<const xcb_property_notify_event_t*>(message);
}

} // namespace lumika
