"""Reads and works Glimmox's window through the AT-SPI bus, as a screen reader does.

Usage: atspi_check.py X_WINDOW_ID. Leaves the program closing: the last check presses Close.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

from atspi_calls import call  # noqa: E402

TIMEOUT_S = 10
# Long enough for another window to open and take the keyboard, and for both to tell the bus.
NEWS_WHILE_MS = 2000
WINDOW = sys.argv[1]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def ok(message):
    print(f"ok: {message}")


def expect_eq(actual, expected, what):
    if actual != expected:
        fail(f"{what}: expected {expected!r}, got {actual!r}")
    ok(what)


def wait_until(condition, what):
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    fail(what)


def find_application():
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        found[:] = [app for app in desktop if app is not None and app.name == "glimmox"]
        return found and found[0].childCount > 0

    wait_until(look, "glimmox never appeared on the accessibility bus")
    return found[0]


def states(accessible):
    return set(accessible.getState().getStates())


def fresh_states(accessible):
    """The states as the program gives them now, not as this side kept them."""
    accessible.clearCache()
    return states(accessible)


def numbers(state_set):
    """States as the bus numbers them, in order: comparable whichever binding named them."""
    return sorted(int(state) for state in state_set)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def push_buttons(accessible):
    found = [accessible] if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON else []
    for child in accessible:
        found += push_buttons(child)
    return found


def window_state():
    return subprocess.run(["xprop", "-id", WINDOW, "WM_STATE"], capture_output=True,
                          text=True).stdout


ACTIVATED = []


def heard_activation(event):
    ACTIVATED.append((event.source.getRole(), event.source.name))


WINDOW_NEWS = []
ICONIFIED_NEWS = []


def heard_window_news(event):
    if event.source.getApplication().name == "glimmox":
        WINDOW_NEWS.append(event.type.minor or event.type.major)


def heard_for(ms):
    """Lets the bus's news of the last while in, so that what this side keeps of the window is
    brought up to date; false, to go on."""
    loop = GLib.MainLoop()
    GLib.timeout_add(ms, loop.quit)
    loop.run()
    return False


def window_news_after(action):
    """What the program's window told the bus of its activation in the while after action ran."""
    loop = GLib.MainLoop()

    def act():
        WINDOW_NEWS.clear()
        action()
        return False

    GLib.timeout_add(500, act)
    GLib.timeout_add(500 + NEWS_WHILE_MS, loop.quit)
    loop.run()
    return list(WINDOW_NEWS)


def activation_after(action):
    """The windows that told the bus they became active once action ran, with their names.

    What was already on its way (the news of the minimise) is heard first and set aside.
    """
    loop = GLib.MainLoop()

    def act():
        ACTIVATED.clear()
        action()
        return False

    def heard_enough():
        if ACTIVATED:
            loop.quit()
        return True

    sources = [GLib.timeout_add(500, act), GLib.timeout_add(100, heard_enough),
               GLib.timeout_add_seconds(TIMEOUT_S, loop.quit)]
    loop.run()
    for source in sources:
        if GLib.MainContext.default().find_source_by_id(source):
            GLib.source_remove(source)
    return list(ACTIVATED)


app = find_application()
# Listening from here on: the program hears of a new listener through the bus, a while after it
# registers, and must be on the bus to hear it.
pyatspi.Registry.registerEventListener(heard_activation, "window:activate")
pyatspi.Registry.registerEventListener(heard_window_news, "window:activate", "window:deactivate")
pyatspi.Registry.registerEventListener(lambda event: ICONIFIED_NEWS.append(event.detail1),
                                       "object:state-changed:iconified")
expect_eq(app.childCount, 1, "the program shows one window")
frame = app[0]
expect_eq((frame.getRole(), frame.name), (pyatspi.ROLE_FRAME, "Glimmox"),
          "the window is a frame named Glimmox")
if pyatspi.STATE_ACTIVE not in states(frame):
    fail("the shown window is not active")
ok("the shown window is active")

# What a user can reach: the hidden notice has no text until there is something to tell. Roles
# are compared by number: at-spi2 2.56 names a push button "button", where 2.46 said "push button".
reachable = [child for child in frame if pyatspi.STATE_SHOWING in states(child)]
expect_eq([(child.getRole(), child.name) for child in reachable],
          [(pyatspi.ROLE_TEXT, "Text"), (pyatspi.ROLE_TEXT, "Reversed text"),
           (pyatspi.ROLE_PUSH_BUTTON, "Minimise"), (pyatspi.ROLE_PUSH_BUTTON, "Close")],
          "the window holds the two boxes and the two buttons, in that order")
expect_eq(sorted(button.name for button in push_buttons(app)), ["Close", "Minimise"],
          "no other push button is anywhere in the tree: the picture holders are absent")
input_box, output_box, minimise, close = reachable

input_states, output_states = states(input_box), states(output_box)
if not {pyatspi.STATE_FOCUSED, pyatspi.STATE_EDITABLE} <= input_states:
    fail(f"the upper box is not focused and editable: {input_states}")
if pyatspi.STATE_READ_ONLY in input_states:
    fail("the upper box says it is read-only")
ok("the focus starts in the upper box, which is editable")
if pyatspi.STATE_READ_ONLY not in output_states or pyatspi.STATE_EDITABLE in output_states:
    fail(f"the lower box does not say it is read-only: {output_states}")
if pyatspi.STATE_FOCUSABLE not in output_states:
    fail("the lower box cannot take the focus")
try:
    output_box.queryEditableText()
    fail("the lower box offers editing on the bus")
except NotImplementedError:
    pass
ok("the lower box is read-only, focusable, and offers no editing")

subprocess.run(["xdotool", "type", "--delay", "50", "Hello"], check=True)
wait_until(lambda: text_of(output_box) == "olleH",
           f"typing Hello gave the lower box {text_of(output_box)!r}")
expect_eq(text_of(input_box), "Hello", "the upper box reads back what was typed")
ok("the lower box reads back the reversed text")
input_box.queryEditableText().setTextContents("Glimmox 1.01")
wait_until(lambda: text_of(output_box) == "10.1 xommilG",
           f"an edit through the bus gave the lower box {text_of(output_box)!r}")
ok("an edit of the upper box through the bus is mirrored too")

for button in (minimise, close):
    action = button.queryAction()
    expect_eq([action.getName(i) for i in range(action.nActions)], ["Press"],
              f"{button.name} offers one action, Press")

shown_states = fresh_states(frame)
shown_children = [(child.getRole(), child.name) for child in frame]
minimise.queryAction().doAction(0)
wait_until(lambda: "Iconic" in window_state(), "pressing Minimise did not minimise the window")
ok("pressing Minimise minimises the window")
wait_until(lambda: not {pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE} & fresh_states(frame),
           f"minimised, the frame still says it shows: {states(frame)}")
ok("minimised, the frame neither shows nor is visible")
expect_eq(numbers(fresh_states(frame) - {pyatspi.STATE_ACTIVE}),
          numbers(shown_states - {pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE,
                                  pyatspi.STATE_ACTIVE} | {pyatspi.STATE_ICONIFIED}),
          "minimised, the frame is iconified, its other states as they were")
# Its other answers are the toolkit's, as when it shows: asked afresh, not from this side's copy.
app.clearCache()
expect_eq(call("GetRole", frame.getRole), pyatspi.ROLE_FRAME, "minimised, the frame is a frame")
expect_eq(call("GetChildAtIndex", lambda: [(child.getRole(), child.name) for child in frame]),
          shown_children, "minimised, the frame holds its children as before")
expect_eq(call("GetIndexInParent", frame.getIndexInParent), 0,
          "minimised, the frame is its application's first child")
activated = activation_after(
    lambda: subprocess.run(["xdotool", "windowactivate", WINDOW], check=True))
if not activated:
    fail("brought back, the window did not tell the bus it is active")
expect_eq(set(activated), {(pyatspi.ROLE_FRAME, "Glimmox")},
          "brought back, the window tells the bus that the frame Glimmox is active")
wait_until(lambda: heard_for(100) or pyatspi.STATE_ICONIFIED not in fresh_states(frame),
           f"brought back, the frame still says it is iconified: {states(frame)}")
expect_eq(numbers(fresh_states(frame)), numbers(shown_states),
          "brought back, the frame's states are as they were before")
expect_eq(ICONIFIED_NEWS, [1, 0], "the bus is told the frame is iconified, then no longer")

# Another window opens and takes the keyboard, then closes and gives it back: the window tells of
# each change once, as it happens.
other = []
news = window_news_after(
    lambda: other.append(subprocess.Popen(["xmessage", "-center", "Another window"])))
expect_eq(news, ["deactivate"], "another window opening deactivates the window, once")
news = window_news_after(lambda: (other[0].terminate(), other[0].wait()))
expect_eq(news, ["activate"], "the other window closing activates the window again, once")

close.queryAction().doAction(0)
ok("Close was pressed")
