#!/usr/bin/python3
# A stand-in for logind's Manager on a private bus: records every PowerOff and Reboot call in
# a log file and answers as the third argument says: "refuse" (the default: a system that does
# not allow the user to end the session), "accept", or "silent" (never answers at all). Its one
# session (GetSession "auto") has a LockedHint that SetLockedHint changes, as a screen locker
# does, telling of each change in PropertiesChanged.
#   fake_logind.py LOG BUS [refuse|accept|silent]
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

log_path = sys.argv[1]
mode = sys.argv[3] if len(sys.argv) > 3 else "refuse"


class Refused(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.AccessDenied"


class Manager(dbus.service.Object):
    def answer(self, what, reply, error):
        with open(log_path, "a") as log:
            log.write(what + "\n")
        if mode == "accept":
            reply()
        elif mode == "refuse":
            error(Refused("Permission denied"))
        # silent: the caller waits until its own time runs out

    @dbus.service.method("org.freedesktop.login1.Manager", in_signature="b",
                         async_callbacks=("reply", "error"))
    def PowerOff(self, interactive, reply, error):
        self.answer("PowerOff", reply, error)

    @dbus.service.method("org.freedesktop.login1.Manager", in_signature="b",
                         async_callbacks=("reply", "error"))
    def Reboot(self, interactive, reply, error):
        self.answer("Reboot", reply, error)


    @dbus.service.method("org.freedesktop.login1.Manager", in_signature="s", out_signature="o")
    def GetSession(self, session_id):
        return SESSION


SESSION = "/org/freedesktop/login1/session/_31"
SESSION_INTERFACE = "org.freedesktop.login1.Session"


class Session(dbus.service.Object):
    locked = False

    @dbus.service.method(SESSION_INTERFACE, in_signature="b")
    def SetLockedHint(self, locked):
        self.locked = bool(locked)
        self.PropertiesChanged(SESSION_INTERFACE, {"LockedHint": dbus.Boolean(self.locked)}, [])

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SESSION_INTERFACE and name == "LockedHint":
            return dbus.Boolean(self.locked)
        raise dbus.DBusException("org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.signal(dbus.PROPERTIES_IFACE, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass


DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[2])
name = dbus.service.BusName("org.freedesktop.login1", bus)
Manager(bus, "/org/freedesktop/login1")
Session(bus, SESSION)
open(log_path, "a").close()  # ready
GLib.MainLoop().run()
