#!/usr/bin/python3
# A stand-in for logind's Manager on a private bus: records every PowerOff and Reboot call in
# a log file and refuses it, as a system that does not allow the user to end the session.
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

log_path = sys.argv[1]


class Refused(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.AccessDenied"


class Manager(dbus.service.Object):
    def record(self, what):
        with open(log_path, "a") as log:
            log.write(what + "\n")

    @dbus.service.method("org.freedesktop.login1.Manager", in_signature="b")
    def PowerOff(self, interactive):
        self.record("PowerOff")
        raise Refused("Permission denied")

    @dbus.service.method("org.freedesktop.login1.Manager", in_signature="b")
    def Reboot(self, interactive):
        self.record("Reboot")
        raise Refused("Permission denied")


DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[2])
name = dbus.service.BusName("org.freedesktop.login1", bus)
Manager(bus, "/org/freedesktop/login1")
open(log_path, "a").close()  # ready
GLib.MainLoop().run()
