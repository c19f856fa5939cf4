"""Acts and looks in a GNOME Shell session as a user does, through the shell's own ways in; reads
the commands of commands.py. Pointer, touch and keys go through one remote desktop session for the
whole run, with a screen cast of the monitor, which absolute pointer motion and touch need; a
touch is taken back by the shell's own three-finger gesture; pictures through the shell's
screenshot interface, which answers only callers that own one of a few names; window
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
OVERVIEW_TIMEOUT = 60  # seconds the shell may take to show its overview once started
ESCAPE_PAUSE = 2  # seconds for the overview to go once Escape is pressed
RESTORE_TIMEOUT = 20  # seconds the shell may take to bring a window to the front
X11_CLIENT = 1  # the introspection interface's client type of an Xwayland window
X11_PATIENCE = 10  # seconds an X11 client of Xwayland waits for an answer
# Where the driver's first touch goes, on the desktop's background: the screen's bottom-right
# corner, away from the corner where the shell opens its overview.
FIRST_TOUCH = (1279, 1023)
# The shell's swipes take three fingers. GNOME Shell 43 claims every touch from the programs as
# the third one comes down (its three-finger app switch); 48 has no such gesture, and claims them
# once the fingers have travelled past the drag threshold in the direction of one of its swipes,
# the first finger's travel deciding the direction: two fingers travel, the program's stays, and
# a vertical swipe (the overview's) starts with no travel at all to follow, so no overview opens.
# The two the driver adds go on the background, with finger numbers of their own.
GESTURE_FINGERS = {8: (1200, 900), 9: (1240, 900)}
GESTURE_TRAVEL = (0, -60)  # points, well past the shell's drag threshold (8 by default)
GESTURE_STEPS = 4
GESTURE_PAUSE = 0.1  # seconds between the fingers' steps

class Shell:
    def __init__(self, colour, xwayland):
        DBusGMainLoop(set_as_default=True)
        self.bus = dbus.SessionBus()
        self.colour = colour
        self.xwayland = xwayland
        self.fingers_down = set()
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
        self.leave_overview()
        self.make_touchscreen()

    def make_touchscreen(self):
        """The shell makes the session's touch screen at its first touch and tells the clients of
        it only then, too late for that touch. One touch now, before any program of the test
        starts, makes it once and for all."""
        self.touch("down", [0, *FIRST_TOUCH])
        self.touch("up", [0])

    def overview_shown(self):
        shell = self.bus.get_object("org.gnome.Shell", "/org/gnome/Shell")
        return bool(shell.Get("org.gnome.Shell", "OverviewActive",
                              dbus_interface="org.freedesktop.DBus.Properties"))

    def leave_overview(self):
        """The shell starts in its overview, where no window comes to the front. Escape leaves
        it, but one pressed while the shell is still bringing the overview in is lost, and on a
        busy machine that takes seconds: Escape once the overview is there, and again until it
        has gone."""
        deadline = time.monotonic() + OVERVIEW_TIMEOUT
        while not self.overview_shown() and time.monotonic() < deadline:
            time.sleep(0.1)
        while self.overview_shown() and time.monotonic() < deadline:
            for code, pressed in keyboard.key_strokes(["Escape"]):
                self.key(code, pressed)
            gone = time.monotonic() + ESCAPE_PAUSE
            while self.overview_shown() and time.monotonic() < gone:
                time.sleep(0.1)
        if self.overview_shown():
            print("the shell's overview did not go", file=sys.stderr, flush=True)

    def move(self, x, y):
        self.remote.NotifyPointerMotionAbsolute(self.stream, float(x), float(y))

    def button(self, code, pressed):
        self.remote.NotifyPointerButton(code, bool(pressed))

    def key(self, code, pressed):
        self.remote.NotifyKeyboardKeycode(dbus.UInt32(code), bool(pressed))

    def touch(self, action, values):
        """Finger ID down, moved or up, at logical points of the cast monitor; or every finger
        taken back, as the shell does when a touch starts one of its gestures."""
        if action == "cancel":
            return self.gesture_takes_touches()
        slot = dbus.UInt32(values[0])
        if action == "up":
            self.remote.NotifyTouchUp(slot)
            self.fingers_down.discard(values[0])
        else:
            notify = self.remote.NotifyTouchDown if action == "down" else self.remote.NotifyTouchMotion
            notify(self.stream, slot, float(values[1]), float(values[2]))
            self.fingers_down.add(values[0])
        return "ok"

    def gesture_takes_touches(self):
        """Two more fingers down on the background make three; the two travel, and the shell
        cancels the touches the programs had. The fingers are then lifted, and the overview left
        should the swipe have opened it after all."""
        if len(self.fingers_down) != 1:
            return "a gesture needs exactly one finger already down"
        for slot, (x, y) in GESTURE_FINGERS.items():
            self.touch("down", [slot, x, y])
        for step in range(1, GESTURE_STEPS + 1):
            time.sleep(GESTURE_PAUSE)
            for slot, (x, y) in GESTURE_FINGERS.items():
                self.touch("move", [slot, x + GESTURE_TRAVEL[0] * step / GESTURE_STEPS,
                                    y + GESTURE_TRAVEL[1] * step / GESTURE_STEPS])
        time.sleep(GESTURE_PAUSE)
        for slot in sorted(self.fingers_down):
            self.touch("up", [slot])
        time.sleep(ESCAPE_PAUSE)
        if self.overview_shown():
            self.leave_overview()
        return "ok"

    def shot(self, path):
        shell = self.bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot")
        done, written = dbus.Interface(shell, "org.gnome.Shell.Screenshot").Screenshot(
            False, False, path + ".png")
        if not done:
            return "failed"
        os.replace(written, path)
        return "ok"

    def windows(self, title):
        shell = self.bus.get_object("org.gnome.Shell", "/org/gnome/Shell/Introspect")
        windows = dbus.Interface(shell, "org.gnome.Shell.Introspect").GetWindows()
        return [properties for properties in windows.values() if properties.get("title") == title]

    def window(self, title, restore=False):
        found = self.windows(title)
        if not found:
            return "none"
        properties = found[0]
        if restore and not self.in_front(properties):
            self.bring_to_front(title, properties)
            return self.window(title)
        hidden = bool(properties["is-hidden"])
        size = (int(properties["width"]), int(properties["height"]))
        return "%s %d %d %d" % (self.place(size) if not hidden else "0 0", size[0], size[1], hidden)

    @staticmethod
    def in_front(properties):
        return not properties["is-hidden"] and bool(properties["has-focus"])

    def bring_to_front(self, title, properties):
        """Asks once, then waits for the window to be in front: a second Alt+Tab before the first
        has taken effect (a busy machine makes the shell slow) would switch back again."""
        if int(properties.get("client-type", -1)) == X11_CLIENT:
            # A pager's request through Xwayland, as a taskbar sends it: the shell shows and
            # focuses that very window, whatever the order of the others.
            # Xwayland now and then leaves a client unanswered; the wait below then tells.
            try:
                subprocess.run(["xdotool", "search", "--name", "^%s$" % title, "windowactivate"],
                               env=dict(os.environ, DISPLAY=self.xwayland), capture_output=True,
                               check=False, timeout=X11_PATIENCE)
            except subprocess.TimeoutExpired:
                print("Xwayland left the request unanswered", file=sys.stderr, flush=True)
        else:
            # The shell offers a native window no such request: the user's way, Alt+Tab to the
            # last window.
            for code, pressed in keyboard.key_strokes(["alt+Tab"]):
                self.key(code, pressed)
        deadline = time.monotonic() + RESTORE_TIMEOUT
        while time.monotonic() < deadline:
            found = self.windows(title)
            if not found or self.in_front(found[0]):
                return
            time.sleep(0.1)
        print("%s did not come to the front" % title, file=sys.stderr, flush=True)

    def place(self, size):
        """Where the window shows on the screen, below the shell's bar: "X Y"."""
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "place")
        self.shot(path)
        box = subprocess.run(["convert", path, "-fill", "black", "-opaque", self.colour,
                              "-format", "%@", "info:"],
                             capture_output=True, text=True, check=True).stdout
        shown, x, y = box.split("+")
        # The outline covers the window's whole width and every row but its last (a region from a
        # box holds the box's interior).
        if shown != "%dx%d" % (size[0], size[1] - 1):
            # Something else on the screen (the shell's bar, a notice): no place to tell.
            print("the screen shows %s, not the window alone" % box, file=sys.stderr, flush=True)
            return "unknown"
        return "%d %d" % (int(x), int(y))


if __name__ == "__main__":
    commands.serve(Shell(sys.argv[1], sys.argv[2]))
