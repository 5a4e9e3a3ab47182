#!/usr/bin/env python3
"""release_input.py — lets go of every key and mouse button the X server of $DISPLAY holds
down. An xdotool killed between a press and its release leaves the key down: the server repeats
it into whatever has the focus, and the next press of that key is taken as part of the repeat
and never reaches the program."""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_char * 32]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("release_input.py: cannot open the display")
keys = (ctypes.c_char * 32)()
x11.XQueryKeymap(display, keys)
for code in (i * 8 + bit for i in range(32) for bit in range(8) if keys.raw[i] >> bit & 1):
    xtst.XTestFakeKeyEvent(display, code, False, 0)
window = ctypes.c_ulong()
at = ctypes.c_int()
mask = ctypes.c_uint()
x11.XQueryPointer(display, x11.XDefaultRootWindow(display), ctypes.byref(window),
                  ctypes.byref(window), ctypes.byref(at), ctypes.byref(at), ctypes.byref(at),
                  ctypes.byref(at), ctypes.byref(mask))
for button in range(1, 6):
    if mask.value & (1 << (7 + button)):  # Button1Mask is 1 << 8
        xtst.XTestFakeButtonEvent(display, button, False, 0)
x11.XSync(display, False)
x11.XCloseDisplay(display)
