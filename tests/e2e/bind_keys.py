#!/usr/bin/env python3
"""bind_keys.py TEXT — gives every character of TEXT that the keyboard map of $DISPLAY lacks a
spare key of its own, for good. Without it xdotool binds such a character to a spare key only
while it presses that key and takes the key back at once: a program that reads the changed map
late (a busy machine) finds the key empty again and never sees the character."""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                 ctypes.POINTER(ctypes.c_int)]
x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                    ctypes.POINTER(ctypes.c_int)]
x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                       ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("bind_keys.py: cannot open the display")
low, high = ctypes.c_int(), ctypes.c_int()
x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
count = high.value - low.value + 1
per = ctypes.c_int()
table = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
keys = [[table[k * per.value + i] for i in range(per.value)] for k in range(count)]
x11.XFree(table)


def keysym(ch):
    # Latin-1 characters are their own keysyms; the others are the Unicode keysyms.
    return ord(ch) if 0x20 <= ord(ch) <= 0x7E or 0xA0 <= ord(ch) <= 0xFF else 0x01000000 + ord(ch)


present = {s for syms in keys for s in syms if s}
spare = [low.value + k for k, syms in enumerate(keys) if not any(syms)]
for ch in dict.fromkeys(sys.argv[1]):
    sym = keysym(ch)
    if sym in present:
        continue
    if not spare:
        sys.exit("bind_keys.py: no spare key left for " + ch)
    code = spare.pop()
    x11.XChangeKeyboardMapping(display, code, 1, (ctypes.c_ulong * 1)(sym), 1)
    present.add(sym)
x11.XSync(display, 0)
x11.XCloseDisplay(display)
