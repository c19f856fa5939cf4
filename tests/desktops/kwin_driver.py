"""Acts and looks in a KWin session as a user does, through the compositor's own ways in; reads
the commands of commands.py. Pointer, touch and keys go through the fake input protocol, one device for
the whole run; pictures through the screenshot interface, as a binary PPM, or, with KWin run as a window of an
X server (the display given), from that server's screen; windows through a script run inside
the compositor.
"""

import os
import socket
import struct
import subprocess
import sys
import tempfile

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

import commands

DISPLAY_ID = 1
REGISTRY_ID = 2
FIRST_FREE_ID = 3
FAKE_INPUT = "org_kde_kwin_fake_input"
AUTHENTICATE, BUTTON, MOTION_ABSOLUTE, KEYBOARD_KEY = 0, 2, 9, 10
TOUCH_REQUESTS = {"down": 4, "move": 5, "up": 6, "cancel": 7}
TOUCH_FRAME = 8
DRIVER_NAME = "io.github.glimmox.TestDriver"
SCRIPT_NAME = "glimmox-test-query"
REPORT_TIMEOUT = 10  # seconds

# KWin 6 calls the windows what KWin 5 called clients: windowList() and activeWindow (6.3) for
# clientList() and activeClient (5.27). A place given moves the window's top-left corner there.
WINDOW_SCRIPT = """
var found = "none";
var kwin6 = typeof workspace.windowList === "function";
var clients = kwin6 ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < clients.length; i++) {
    var c = clients[i];
    if (c.caption != %(title)s)
        continue;
    if (%(restore)s) {
        c.minimized = false;
        if (kwin6)
            workspace.activeWindow = c;
        else
            workspace.activeClient = c;
    }
    var place = %(place)s;
    if (place) {
        var was = c.frameGeometry;
        c.frameGeometry = {x: place[0], y: place[1], width: was.width, height: was.height};
    }
    var g = c.frameGeometry;
    found = [g.x, g.y, g.width, g.height, c.minimized ? 1 : 0].join(" ");
}
callDBus("%(name)s", "/", "%(name)s", "Report", found);
"""


def string_arg(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class Wayland:
    """The few requests of the fake input protocol, spoken straight on the socket."""

    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.buffer = b""
        self.next_id = FIRST_FREE_ID
        self.send(DISPLAY_ID, 1, struct.pack("<I", REGISTRY_ID))
        globals_seen = self.roundtrip()
        if FAKE_INPUT not in globals_seen:
            sys.exit("the compositor offers no " + FAKE_INPUT)
        name, version = globals_seen[FAKE_INPUT]
        self.fake_input = self.new_id()
        self.send(REGISTRY_ID, 0, struct.pack("<I", name) + string_arg(FAKE_INPUT)
                  + struct.pack("<II", min(version, 4), self.fake_input))
        self.send(self.fake_input, AUTHENTICATE, string_arg("glimmox tests") + string_arg("tests"))
        self.roundtrip()

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, target, opcode, payload):
        self.sock.sendall(struct.pack("<II", target, (8 + len(payload)) << 16 | opcode) + payload)

    def request(self, opcode, *values):
        self.send(self.fake_input, opcode, struct.pack("<%dI" % len(values), *values))
        self.roundtrip()

    def roundtrip(self):
        """Waits until the compositor has handled every request sent; returns the globals seen."""
        callback = self.new_id()
        self.send(DISPLAY_ID, 0, struct.pack("<I", callback))
        seen = {}
        while True:
            target, opcode, payload = self.event()
            if target == callback:
                return seen
            if target == DISPLAY_ID and opcode == 0:
                sys.exit("protocol error: %r" % payload)
            if target == REGISTRY_ID and opcode == 0:
                name, length = struct.unpack_from("<II", payload)
                interface = payload[8:8 + length - 1].decode()
                seen[interface] = (name, struct.unpack_from("<I", payload, 8 + length + (-length % 4))[0])

    def event(self):
        while len(self.buffer) < 8 or len(self.buffer) < struct.unpack_from("<I", self.buffer, 4)[0] >> 16:
            data = self.sock.recv(65536)
            if not data:
                sys.exit("the compositor went away")
            self.buffer += data
        target, header = struct.unpack_from("<II", self.buffer)
        size = header >> 16
        payload, self.buffer = self.buffer[8:size], self.buffer[size:]
        return target, header & 0xFFFF, payload


class Reports(dbus.service.Object):
    """Where the compositor's script sends what it found."""

    def __init__(self, bus):
        super().__init__(dbus.service.BusName(DRIVER_NAME, bus), "/")
        self.answer = None
        self.loop = GLib.MainLoop()

    @dbus.service.method(DRIVER_NAME, in_signature="s")
    def Report(self, text):
        self.answer = str(text)
        self.loop.quit()


class KWin:
    def __init__(self, wayland, host_x):
        self.wayland = wayland
        self.host_x = host_x
        DBusGMainLoop(set_as_default=True)
        self.bus = dbus.SessionBus()
        self.kwin = "org.kde.KWin"
        self.reports = Reports(self.bus)

    def move(self, x, y):
        self.wayland.request(MOTION_ABSOLUTE, x * 256, y * 256)  # in 24.8 fixed point

    def button(self, code, pressed):
        self.wayland.request(BUTTON, code, pressed)

    def key(self, code, pressed):
        self.wayland.request(KEYBOARD_KEY, code, pressed)

    def touch(self, action, values):
        """Finger ID down, moved or up (X and Y in 24.8 fixed point, then the frame that ends the
        touch screen's report), or the compositor's cancel, which ends the sequence on its own."""
        if len(values) == 3:
            values = [values[0], values[1] * 256, values[2] * 256]
        self.wayland.request(TOUCH_REQUESTS[action], *values)
        if action != "cancel":
            self.wayland.request(TOUCH_FRAME)
        return "ok"

    def shot(self, path):
        if self.host_x:
            return self.host_shot(path)
        screenshots = dbus.Interface(self.bus.get_object(self.kwin, "/org/kde/KWin/ScreenShot2"),
                                     "org.kde.KWin.ScreenShot2")
        reader, writer = os.pipe()
        # In the output's own pixels: at a scale other than 1, KWin otherwise shrinks the picture to
        # the layout's size.
        meta = screenshots.CaptureWorkspace({"native-resolution": True}, dbus.types.UnixFd(writer))
        os.close(writer)
        data = b""
        with os.fdopen(reader, "rb") as pipe:
            data = pipe.read()
        width, height, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
        rows = b"".join(data[y * stride:y * stride + width * 4] for y in range(height))
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]  # 32-bit BGRA
        with open(path, "wb") as out:
            out.write(b"P6 %d %d 255\n" % (width, height) + rgb)
        return "ok"

    def host_shot(self, path):
        """KWin's output as the X server it is a window of shows it, as a binary PPM."""
        taken = subprocess.run(["import", "-display", self.host_x, "-window", "root", "ppm:" + path],
                               capture_output=True, text=True, check=False)
        return "ok" if taken.returncode == 0 else "failed: " + taken.stderr.strip()

    def window(self, title, restore=False, place=None):
        with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as script:
            script.write(WINDOW_SCRIPT % {"title": repr(title).replace("'", '"'), "name": DRIVER_NAME,
                                          "restore": "true" if restore else "false",
                                          "place": "[%d, %d]" % place if place else "null"})
        scripting = dbus.Interface(self.bus.get_object(self.kwin, "/Scripting"), "org.kde.kwin.Scripting")
        try:
            scripting.loadScript(script.name, SCRIPT_NAME, signature="ss")
            self.reports.answer = None
            scripting.start()
            timeout = GLib.timeout_add_seconds(REPORT_TIMEOUT, self.reports.loop.quit)
            self.reports.loop.run()
            GLib.source_remove(timeout)
        finally:
            scripting.unloadScript(SCRIPT_NAME)
            os.unlink(script.name)
        return self.reports.answer or "none"

    def place(self, x, y, title):
        return self.window(title, place=(x, y))


if __name__ == "__main__":
    commands.serve(KWin(Wayland(), sys.argv[1] if len(sys.argv) > 1 else None))
