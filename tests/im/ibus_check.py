"""Japanese typed through IBus and Anthy into the upper box, read through the AT-SPI bus: the word
converted and committed in both boxes, the caret rectangles the program gave the input method by
the caret, and, with "all", rows whose text-changed events must replay to the box's text.

Usage: ibus_check.py WATCH_LOG OFFSET place|all X Y; the watcher's lines from OFFSET are this
start's, and X, Y is the window's place on the X server. The toolkit works out the caret's place
on the screen and the boxes' extents on the bus from the same belief of where its window is, so
only their places in the window are taken from the bus: the window's is the X server's.
"""

import json
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

from atspi_calls import CALL_TIMEOUT_MS, call, check, expect_eq, fail, find_boxes, finish, wait_until  # noqa: E402
from atspi_events import QUIET_S, events_of, heard, replay  # noqa: E402

WATCH_LOG, OFFSET, ROWS = sys.argv[1], int(sys.argv[2]), sys.argv[3]
WINDOW_AT = (int(sys.argv[4]), int(sys.argv[5]))
ENGINE_WAIT_S = 60  # the engine's first focus starts its Python program
EMOJI = "\U0001F600"
WORD = "nihongo"  # にほんご, converted to 日本語
CONVERTED = "日本語"

# The keys of each row after the word's letters.
CONVERT_AND_COMMIT = ["space", "Return"]
CANCEL = ["Escape"]
# name, text before, caret (in characters), keys after the word, text after
ROWS_TYPED = [
    ("word converted", "", 0, CONVERT_AND_COMMIT, CONVERTED),
    ("preedit cancelled with Escape", "", 0, CANCEL, ""),
    ("commit after text already there", f"a{EMOJI}", 2, CONVERT_AND_COMMIT, f"a{EMOJI}{CONVERTED}"),
    ("commit between an emoji and a letter", f"a{EMOJI}b", 2, CONVERT_AND_COMMIT,
     f"a{EMOJI}{CONVERTED}b"),
]


def watched():
    with open(WATCH_LOG, encoding="utf-8") as log:
        log.seek(OFFSET)
        return [json.loads(line) for line in log.read().splitlines(keepends=True)
                if line.endswith("\n")]


def read(box):
    return call("GetText", box.queryText().getText, 0, -1)


def mirrored(upper, lower, value, what):
    # The bus carries a "?" for each half of a pair that the mirror swapped.
    shown = value[::-1].replace(EMOJI, "??")
    return wait_until(lambda: read(upper) == value and read(lower) == shown, what)


def type_letters():
    subprocess.run(["xdotool", "type", "--delay", "100", WORD], check=True)


def press(keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)


def type_word(keys):
    type_letters()
    press(keys)


def engine_focused():
    deadline = time.monotonic() + ENGINE_WAIT_S
    while time.monotonic() < deadline:
        if {"engine": "focused"} in watched():
            return
        time.sleep(0.1)
    fail("Anthy never took the focus of the program's input context")


def quiet_log():
    """The watcher's lines once none has come for a while."""
    count = -1
    while True:
        lines = watched()
        if len(lines) == count:
            return lines
        count = len(lines)
        time.sleep(QUIET_S)


def middle_inside(rect, box):
    """The rectangle's middle, which is the caret's line, lies in the box. The rectangle itself
    reaches past the caret on both sides, out of the box when the caret is at its first place."""
    x, y = rect[0] + rect[2] // 2, rect[1] + rect[3] // 2
    return box[0] <= x < box[0] + box[2] and box[1] <= y < box[1] + box[3]


def placed(upper, lower):
    """The word typed into the empty box: the caret rectangles the program gave the input method
    while it was typed, converted and committed all lie in the upper box (their middles), and the
    last one, after the commit, holds the caret, at the end of the word."""
    mirrored(upper, lower, "", "the upper box starts empty")
    before = len(watched())
    type_letters()
    # The preedit is drawn in the upper box but is not its text yet: neither box holds it.
    preedit = [line for line in quiet_log()[before:] if "cursor" in line]
    check(len(preedit) > 0 and read(upper) == "" and read(lower) == "",
          f"while {WORD} is being typed, the input method is told the caret "
          f"({len(preedit)} times) and both boxes' text stays empty")
    press(CONVERT_AND_COMMIT)
    mirrored(upper, lower, CONVERTED, f"{WORD} converted and committed reads {CONVERTED} in the "
                                      f"upper box and {CONVERTED[::-1]} in the lower")
    rects = [tuple(line["cursor"]) for line in quiet_log()[before:] if "cursor" in line]
    if not rects:
        fail("the program gave the input method no caret rectangle")
    frame = call("GetExtents", upper.parent.queryComponent().getExtents, pyatspi.DESKTOP_COORDS)
    # From the toolkit's places to the screen's: by where the X server has the window.
    dx, dy = WINDOW_AT[0] - frame.x, WINDOW_AT[1] - frame.y
    extents = call("GetExtents", upper.queryComponent().getExtents, pyatspi.DESKTOP_COORDS)
    box = (extents.x + dx, extents.y + dy, extents.width, extents.height)
    text = upper.queryText()
    x, y, width, height = call("GetCharacterExtents", text.getCharacterExtents,
                               len(CONVERTED) - 1, pyatspi.DESKTOP_COORDS)
    caret, middle = x + width + dx, y + height // 2 + dy
    last = rects[-1]
    print(f"place: window at {WINDOW_AT}, {frame.x},{frame.y} as the toolkit believes; upper box "
          f"{box}; caret at x {caret}, line middle at y {middle}; {len(rects)} caret rectangles, "
          f"the last {last}")
    outside = [rect for rect in rects if not middle_inside(rect, box)]
    expect_eq(outside, [], "every caret rectangle given to the input method lies in the upper box")
    check(last[0] <= caret < last[0] + last[2] and last[1] <= middle < last[1] + last[3],
          f"the last caret rectangle {last} holds the caret at {caret},{middle}")


def typed_rows(upper, lower):
    pyatspi.Registry.registerEventListener(heard, "object:text-changed")
    for name, before, caret, keys, after in ROWS_TYPED:
        call("SetTextContents", upper.queryEditableText().setTextContents, before)
        mirrored(upper, lower, before, f"{name}: the boxes hold {before!r}")
        call("SetCaretOffset", upper.queryText().setCaretOffset, caret)
        events = events_of(lambda: type_word(keys))
        mirrored(upper, lower, after, f"{name}: the boxes hold {after!r} and its mirror")
        told = [(kind, place, piece) for kind, place, _, piece in events]
        print(f"{name}: events {told}")
        expect_eq(replay(before, events), after, f"{name}: the events replayed over {before!r}")


def main():
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    upper, lower, _ = find_boxes()
    call("GrabFocus", upper.queryComponent().grabFocus)
    wait_until(lambda: pyatspi.STATE_FOCUSED in upper.getState().getStates(),
               "the upper box takes the focus")
    engine_focused()
    placed(upper, lower)
    if ROWS == "all":
        typed_rows(upper, lower)
    finish()


main()
