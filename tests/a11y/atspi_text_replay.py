"""Edits made at the keyboard, as a screen reader hears them through the AT-SPI bus: each row's
text-changed events, replayed over the text the box had, give the text it has, and are the ones a
user would expect to hear.

Usage: atspi_text_replay.py X_WINDOW_ID SCREENSHOT_FILE; the last check presses Close.
"""

import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

from atspi_calls import CALL_TIMEOUT_MS, call, check, expect_eq, find_boxes, finish, wait_until  # noqa: E402
from atspi_events import events_of, heard, replay  # noqa: E402

EMOJI = "\U0001F600"
THUMB = "\U0001F44D\U0001F3FD"  # a thumb with a skin tone: two characters, one cluster

# name, text, caret (in characters), keys, text after, events of the upper box (kind, place, text)
KEYS = [
    ("BackSpace after a letter", "ab", 2, ["BackSpace"], "a", [("delete", 1, "b")]),
    ("BackSpace after an emoji", f"a{EMOJI}b", 2, ["BackSpace"], "ab", [("delete", 1, EMOJI)]),
    ("Delete before an emoji", f"a{EMOJI}b", 1, ["Delete"], "ab", [("delete", 1, EMOJI)]),
    ("BackSpace after the second of two emoji", EMOJI * 2, 2, ["BackSpace"], EMOJI,
     [("delete", 1, EMOJI)]),
    ("Delete before the first of two emoji", EMOJI * 2, 0, ["Delete"], EMOJI,
     [("delete", 0, EMOJI)]),
    ("BackSpace after an emoji at the start", f"{EMOJI}x", 1, ["BackSpace"], "x",
     [("delete", 0, EMOJI)]),
    ("Delete before a thumb with its skin tone", f"x{THUMB}y", 1, ["Delete"], "xy",
     [("delete", 1, THUMB)]),
    ("BackSpace twice after a thumb with its skin tone", f"x{THUMB}", 3,
     ["BackSpace", "BackSpace"], "x", [("delete", 2, THUMB[1]), ("delete", 1, THUMB[0])]),
]

# name, keys, text after, events of the upper box; each row goes on from the row before, after
# setting "Hi" through the bus, typing " you" after it and inserting an emoji through the bus.
UNDO = [
    ("Ctrl+Z undoes the emoji's insertion", ["ctrl+z"], "Hi you", [("delete", 6, EMOJI)]),
    ("Ctrl+Z then undoes the typing", ["ctrl+z"], "Hi", [("delete", 2, " you")]),
    ("Ctrl+Shift+Z makes the typing again", ["ctrl+shift+z"], "Hi you", [("insert", 2, " you")]),
    # The toolkit binds redo to Ctrl+Y only on Windows and KDE: here it is no edit at all.
    ("Ctrl+Y changes nothing and tells nothing", ["ctrl+y"], "Hi you", []),
    ("Ctrl+Shift+Z makes the emoji's insertion again", ["ctrl+shift+z"], f"Hi you{EMOJI}",
     [("insert", 6, EMOJI)]),
    ("Ctrl+Z after BackSpace over the emoji brings it back", ["End", "BackSpace", "ctrl+z"],
     f"Hi you{EMOJI}", [("delete", 6, EMOJI), ("insert", 6, EMOJI)]),
    ("Ctrl+Shift+Z deletes it again", ["ctrl+shift+z"], "Hi you", [("delete", 6, EMOJI)]),
]

# Screen readers ask for one kind of change by its full name. name, the one event listened for,
# keys, events of the upper box heard (kind, place, text); each row goes on from the "ab" typed
# with no listener.
DETAILED = [
    ("listening for insertions only", "object:text-changed:insert", ["c", "d", "e"],
     [("insert", 2, "c"), ("insert", 3, "d"), ("insert", 4, "e")]),
    ("listening for deletions only", "object:text-changed:delete", ["BackSpace"],
     [("delete", 4, "e")]),
]


def read(box):
    return call("GetText", box.queryText().getText, 0, -1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def heard_right(name, before, events, after, expected):
    told = [(kind, place, piece) for kind, place, _, piece in events]
    expect_eq(told, expected, f"{name}: the events")
    expect_eq(replay(before, events), after, f"{name}: the events replayed over {before!r}")


def keyboard_rows(upper, lower):
    for name, before, caret, names, after, expected in KEYS:
        call("SetTextContents", upper.queryEditableText().setTextContents, before)
        wait_until(lambda: read(upper) == before, f"{name}: the upper box holds {before!r}")
        call("SetCaretOffset", upper.queryText().setCaretOffset, caret)
        events = events_of(lambda: keys(*names))
        wait_until(lambda: read(upper) == after, f"{name}: the upper box holds {after!r}")
        heard_right(name, before, events, after, expected)


def undo_rows(upper, lower):
    call("SetTextContents", upper.queryEditableText().setTextContents, "Hi")
    wait_until(lambda: read(upper) == "Hi", "the upper box holds Hi")
    # Moving the caret closes the undo step, so that the typing is a step of its own.
    keys("Home", "End")
    subprocess.run(["xdotool", "type", "--delay", "80", " you"], check=True)
    wait_until(lambda: read(upper) == "Hi you", "typed you after Hi")
    # The bus's length is in 16-bit units here: the toolkit cuts the text to it.
    call("InsertText", upper.queryEditableText().insertText, 6, EMOJI, 2)
    before = f"Hi you{EMOJI}"
    wait_until(lambda: read(upper) == before, "an emoji inserted after it")
    for name, names, after, expected in UNDO:
        events = events_of(lambda: keys(*names))
        wait_until(lambda: read(upper) == after, f"{name}: the upper box holds {after!r}")
        heard_right(name, before, events, after, expected)
        before = after


def pasted_nul(upper, lower):
    call("SetTextContents", upper.queryEditableText().setTextContents, "")
    wait_until(lambda: read(upper) == "", "the upper box is emptied for the paste")
    subprocess.run("printf 'x\\0yz' | xclip -i -selection clipboard", shell=True, check=True)
    events = events_of(lambda: keys("ctrl+v"))
    text = upper.queryText()
    wait_until(lambda: call("CharacterCount", lambda: text.characterCount) == 4,
               "a pasted x, NUL, y, z is four characters")
    shown = read(upper)
    expect_eq(len(shown), call("CharacterCount", lambda: text.characterCount),
              "with a pasted NUL, the text read has as many characters as the count says")
    expect_eq(shown, "x\ufffdyz", "a pasted NUL reads as U+FFFD")
    expect_eq([(kind, place, piece) for kind, place, _, piece in events],
              [("insert", 0, "x\ufffdyz")], "a pasted NUL: the event carries all four")


def raw_text_signals(action):
    """The TextChanged signals on the accessibility bus from the action on, as a bus monitor sees
    them: a match of our own, which registers no listener with the registry."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                CALL_TIMEOUT_MS, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    seen = []
    subscription = bus.signal_subscribe(None, "org.a11y.atspi.Event.Object", "TextChanged", None,
                                        None, Gio.DBusSignalFlags.NONE,
                                        lambda *signal: seen.append(signal[5].unpack()[0]))
    events_of(action)
    bus.signal_unsubscribe(subscription)
    bus.close_sync(None)
    return seen


def no_listener_no_events(upper):
    """Before any client asks for text changes, typing sends none; once one asks, even for one
    kind of change only, it does."""
    quiet = raw_text_signals(lambda: subprocess.run(["xdotool", "type", "ab"], check=True))
    wait_until(lambda: read(upper) == "ab", "typed ab with no listener")
    expect_eq(quiet, [], "with no client listening for text changes, none is sent")
    for name, event, names, expected in DETAILED:
        pyatspi.Registry.registerEventListener(heard, event)
        events = events_of(lambda: keys(*names))
        pyatspi.Registry.deregisterEventListener(heard, event)
        expect_eq([(kind, place, piece) for kind, place, _, piece in events], expected,
                  f"{name}: the events heard")
    pyatspi.Registry.registerEventListener(heard, "object:text-changed")
    told = raw_text_signals(lambda: keys("BackSpace"))
    check("delete" in told, f"once a client listens, a BackSpace is told: {told}")


def main():
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    upper, lower, close = find_boxes()
    call("GrabFocus", upper.queryComponent().grabFocus)
    wait_until(lambda: pyatspi.STATE_FOCUSED in upper.getState().getStates(),
               "the upper box takes the focus")
    no_listener_no_events(upper)
    keyboard_rows(upper, lower)
    undo_rows(upper, lower)
    pasted_nul(upper, lower)
    call("Close", close.queryAction().doAction, 0)
    print("ok: Close was pressed")
    finish()


main()
