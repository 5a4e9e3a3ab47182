#!/usr/bin/env python3
"""selection_owned.py NAME — exits 0 when some client of $DISPLAY owns the selection NAME (a
system tray owns _NET_SYSTEM_TRAY_S0 once it accepts icons), 1 when none does."""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("selection_owned.py: cannot open the display")
owner = x11.XGetSelectionOwner(display, x11.XInternAtom(display, sys.argv[1].encode(), False))
x11.XCloseDisplay(display)
sys.exit(0 if owner else 1)
