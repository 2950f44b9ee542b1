#!/usr/bin/env python3
"""Prints one line "bell" for every bell rung on the X server of $DISPLAY, as
XKB reports it (XkbBellNotify), from the moment it prints "ready". Rings that
Wine's MessageBeep turns into X bells show up here, whether or not the server
makes a sound."""
import ctypes
import ctypes.util
import sys

xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
xlib.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]

XKB_USE_CORE_KBD = 0x0100
XKB_BELL_NOTIFY = 8
XKB_BELL_NOTIFY_MASK = 1 << XKB_BELL_NOTIFY


class XkbAnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("time", ctypes.c_ulong), ("xkb_type", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("any", XkbAnyEvent), ("pad", ctypes.c_long * 24)]


display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("xkb_bells: no X display")
opcode, event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
major, minor = ctypes.c_int(1), ctypes.c_int(0)
if not xlib.XkbQueryExtension(display, ctypes.byref(opcode), ctypes.byref(event_base),
                              ctypes.byref(error_base), ctypes.byref(major), ctypes.byref(minor)):
    sys.exit("xkb_bells: the X server has no XKB")
xlib.XkbSelectEvents(display, XKB_USE_CORE_KBD, XKB_BELL_NOTIFY_MASK, XKB_BELL_NOTIFY_MASK)
xlib.XFlush(display)
print("ready", flush=True)
event = XEvent()
while True:
    xlib.XNextEvent(display, ctypes.byref(event))
    if event.any.type == event_base.value and event.any.xkb_type == XKB_BELL_NOTIFY:
        print("bell", flush=True)
