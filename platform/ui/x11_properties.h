#pragma once
// Window properties read and written on Qt's connection to the X server, and the requests a
// client puts to the window manager (client messages to the root window). A window that has
// gone meanwhile reads as having no such property, and a request about it is dropped quietly.

#include <QRect>

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace lumika {

// The root window of the connection's first screen (the one Qt puts its windows on).
xcb_window_t RootWindow(xcb_connection_t* c);

// A property of 32-bit values of `type` (CARDINAL, ATOM, WINDOW); empty when there is none.
std::vector<std::uint32_t> ListProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom,
                                        xcb_atom_t type);
// The first value of such a property, when it has one.
std::optional<std::uint32_t> ValueProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom,
                                           xcb_atom_t type);
// On a window of the program's own.
void SetListProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom, xcb_atom_t type,
                     const std::vector<std::uint32_t>& values);

// Asks the window manager to change `w` as the message says (an EWMH request, such as
// _NET_WM_STATE or _NET_WM_DESKTOP, with its data words).
void AskWindowManager(xcb_connection_t* c, xcb_window_t w, xcb_atom_t message,
                      std::initializer_list<std::uint32_t> data);

// Sets the events this connection hears of a window it did not make (the events Qt selected on
// its own windows are left alone by not asking for those).
void ListenTo(xcb_connection_t* c, xcb_window_t w, std::uint32_t eventMask);

// Where a window stands on the screen, in the root window's pixels; none when it has gone.
std::optional<QRect> RectOnScreen(xcb_connection_t* c, xcb_window_t w);

} // namespace lumika
