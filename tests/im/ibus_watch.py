"""What passes on the IBus bus between the program and the engine, written down as it passes: the
caret rectangles the program gives the input method (where the candidate list opens), the engine
taking a focused input context, and the candidate list shown or hidden. One JSON object a line:
  {"cursor": [x, y, width, height]}   the program's SetCursorLocation, in screen pixels
  {"engine": "focused"}                the engine has taken the focus and set out its properties
  {"candidates": true|false}           the engine shows or hides its candidate list
Usage: ibus_watch.py LOG; IBUS_ADDRESS names the bus. Writes "ready" to standard output once it
listens."""

import json
import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

CALL_TIMEOUT_MS = 5000
# The bus lets a connection hear messages meant for others only if it asks to eavesdrop.
RULES = [
    "type='method_call',interface='org.freedesktop.IBus.InputContext',"
    "member='SetCursorLocation',eavesdrop='true'",
    "type='signal',interface='org.freedesktop.IBus.Engine',member='RegisterProperties',"
    "eavesdrop='true'",
    "type='signal',interface='org.freedesktop.IBus.Engine',member='UpdateLookupTable',"
    "eavesdrop='true'",
    "type='signal',interface='org.freedesktop.IBus.Engine',member='ShowLookupTable',"
    "eavesdrop='true'",
    "type='signal',interface='org.freedesktop.IBus.Engine',member='HideLookupTable',"
    "eavesdrop='true'",
]

log = open(sys.argv[1], "a", buffering=1, encoding="utf-8")


def note(entry):
    log.write(json.dumps(entry) + "\n")


def heard(connection, message, incoming, data):
    """Runs on the bus's own thread. What was heard is dropped here: handed on, a call meant for
    the daemon would be answered by this connection."""
    if not incoming:
        return message
    member = message.get_member()
    if message.get_message_type() == Gio.DBusMessageType.METHOD_CALL:
        if member == "SetCursorLocation":
            note({"cursor": list(message.get_body().unpack())})
        return None
    if message.get_message_type() != Gio.DBusMessageType.SIGNAL or \
            message.get_interface() != "org.freedesktop.IBus.Engine":
        return message
    if member == "RegisterProperties":
        note({"engine": "focused"})
    elif member == "UpdateLookupTable":
        note({"candidates": message.get_body().unpack()[1]})
    elif member in ("ShowLookupTable", "HideLookupTable"):
        note({"candidates": member == "ShowLookupTable"})
    return None


bus = Gio.DBusConnection.new_for_address_sync(
    os.environ["IBUS_ADDRESS"], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
    Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
bus.add_filter(heard, None)
for rule in RULES:
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "AddMatch", GLib.Variant("(s)", (rule,)), None, Gio.DBusCallFlags.NONE,
                  CALL_TIMEOUT_MS, None)
print("ready", flush=True)
GLib.MainLoop().run()
