#!/usr/bin/python3
# A stand-in for logind's Manager on a private bus: records every PowerOff and Reboot call in
# a log file and answers as the third argument says: "refuse" (the default: a system that does
# not allow the user to end the session), "accept", or "silent" (never answers at all).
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


DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[2])
name = dbus.service.BusName("org.freedesktop.login1", bus)
Manager(bus, "/org/freedesktop/login1")
open(log_path, "a").close()  # ready
GLib.MainLoop().run()
