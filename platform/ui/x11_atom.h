#pragma once
// X11 atoms by name, on Qt's own connection to the X server, and the property changes it
// reports.

#include <QByteArray>

#include <xcb/xcb.h>

#include <initializer_list>

namespace lumika {

// The atom of that name (made when the server has none yet); XCB_ATOM_NONE when it cannot be had.
// Each name is asked for once a connection (atoms are the server's: a later connection at the
// same address, to the same server, is given the same answers).
xcb_atom_t AtomNamed(xcb_connection_t* c, const char* name);

// Asks for the atoms of `names` all at once without waiting: AtomNamed takes the answers, which
// have come meanwhile, where it would otherwise wait for the server once for each.
void RequestAtoms(xcb_connection_t* c, std::initializer_list<const char*> names);

// Qt's connection to the X server, or nullptr off X11.
xcb_connection_t* QtX11Connection();

// The event a native event filter was given when it is a property change on X11, else nullptr.
const xcb_property_notify_event_t* AsPropertyNotify(const QByteArray& type, void* message);

} // namespace lumika
