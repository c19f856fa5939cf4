"""Acts and looks in a GNOME Shell session as a user does, through the shell's own ways in; reads
the commands of commands.py. Pointer and keys go through one remote desktop session for the whole
run, with a screen cast of the monitor, which absolute pointer motion needs; pictures through the
shell's screenshot interface, which answers only callers that own one of a few names; window
sizes and states through its introspection interface, and a window's place from the screen, as
the bounding box of what is not the desktop (the window beneath the program, full screen, hides
the shell's bar).
"""

import os
import subprocess
import sys
import time

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

import commands
import keyboard

# Names the screenshot and introspection interfaces answer.
CALLER_NAMES = ["org.gnome.Screenshot", "org.freedesktop.impl.portal.desktop.gnome"]
MONITOR = "Meta-0"
STREAM_TIMEOUT = 10  # seconds
SHELL_TIMEOUT = 60  # seconds the shell may take to start
SHELL_NAMES = ["org.gnome.Shell.Screenshot",
               "org.gnome.Mutter.RemoteDesktop", "org.gnome.Mutter.ScreenCast"]
RESTORE_PAUSE = 0.5  # seconds for the window to come back


class Shell:
    def __init__(self, colour):
        DBusGMainLoop(set_as_default=True)
        self.bus = dbus.SessionBus()
        self.colour = colour
        for _ in range(SHELL_TIMEOUT * 10):
            if all(self.bus.name_has_owner(name) for name in SHELL_NAMES):
                break
            time.sleep(0.1)
        for name in CALLER_NAMES:
            self.bus.request_name(name)
        mutter = "org.gnome.Mutter.RemoteDesktop"
        remote = self.bus.get_object(mutter, "/org/gnome/Mutter/RemoteDesktop")
        path = dbus.Interface(remote, mutter).CreateSession()
        self.remote = dbus.Interface(self.bus.get_object(mutter, path), mutter + ".Session")
        session_id = self.bus.get_object(mutter, path).Get(
            mutter + ".Session", "SessionId", dbus_interface="org.freedesktop.DBus.Properties")
        cast = "org.gnome.Mutter.ScreenCast"
        caster = dbus.Interface(self.bus.get_object(cast, "/org/gnome/Mutter/ScreenCast"), cast)
        cast_path = caster.CreateSession({"remote-desktop-session-id": session_id})
        cast_session = dbus.Interface(self.bus.get_object(cast, cast_path), cast + ".Session")
        self.stream = cast_session.RecordMonitor(MONITOR, {})
        loop = GLib.MainLoop()
        self.bus.add_signal_receiver(lambda node: loop.quit(), "PipeWireStreamAdded",
                                     cast + ".Stream", path=self.stream)
        self.remote.Start()
        timeout = GLib.timeout_add_seconds(STREAM_TIMEOUT, loop.quit)
        loop.run()
        GLib.source_remove(timeout)

    def move(self, x, y):
        self.remote.NotifyPointerMotionAbsolute(self.stream, float(x), float(y))

    def button(self, code, pressed):
        self.remote.NotifyPointerButton(code, bool(pressed))

    def key(self, code, pressed):
        self.remote.NotifyKeyboardKeycode(dbus.UInt32(code), bool(pressed))

    def shot(self, path):
        shell = self.bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot")
        done, written = dbus.Interface(shell, "org.gnome.Shell.Screenshot").Screenshot(
            False, False, path + ".png")
        if not done:
            return "failed"
        os.replace(written, path)
        return "ok"

    def window(self, title, restore=False):
        shell = self.bus.get_object("org.gnome.Shell", "/org/gnome/Shell/Introspect")
        windows = dbus.Interface(shell, "org.gnome.Shell.Introspect").GetWindows()
        for properties in windows.values():
            if properties.get("title") != title:
                continue
            hidden = bool(properties["is-hidden"])
            if restore and (hidden or not properties["has-focus"]):
                # The shell offers no call for it: the user's way, Alt+Tab to the last window.
                for code, pressed in keyboard.key_strokes(["alt+Tab"]):
                    self.key(code, pressed)
                time.sleep(RESTORE_PAUSE)
                return self.window(title)
            size = (int(properties["width"]), int(properties["height"]))
            return "%s %d %d %d" % (self.place(size) if not hidden else "0 0", size[0], size[1], hidden)
        return "none"

    def place(self, size):
        """Where the window shows on the screen, below the shell's bar: "X Y"."""
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "place")
        self.shot(path)
        box = subprocess.run(["convert", path, "-fill", "black", "-opaque", self.colour,
                              "-format", "%@", "info:"],
                             capture_output=True, text=True, check=True).stdout
        shown, x, y = box.split("+")
        if shown != "%dx%d" % size:
            # Something else on the screen (the shell's bar, a notice): no place to tell.
            print("the screen shows %s, not the window alone" % box, file=sys.stderr, flush=True)
            return "unknown"
        return "%d %d" % (int(x), int(y))


if __name__ == "__main__":
    commands.serve(Shell(sys.argv[1]))
