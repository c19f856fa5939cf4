"""The too-long notice as Orca speaks it: what Orca gave its speech server, a line an utterance in
SPOKEN_FILE, as the notice appears and goes. Orca says the notice's words once as it appears (from
Qt 6.8 on, from its announcement; before it, from the notification's showing), and nothing of
them as it goes. A table of cases, run in order.

Usage: orca_notice_check.py SPOKEN_FILE. The last check presses Close.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

from atspi_calls import (call, check, expect_eq, find_boxes, find_frame, finish,  # noqa: E402
                         wait_until)

SPOKEN_FILE = sys.argv[1]
TOO_LONG = "x" * 32768
FITS = "fits"
LIMIT = "32,767"
# The window's name: once Orca listens, it speaks the window and then the box that has focus.
WINDOW = "Glimmox"
# Once Orca has said what was awaited, what it says at once after is heard too.
SETTLE_S = 0.3


def spoken():
    with open(SPOKEN_FILE, encoding="utf-8", errors="replace") as file:
        return file.read().splitlines()


def said(since, words):
    return [line for line in spoken()[since:] if words in line]


def met(upper):
    """Whether Orca has spoken the window and then the upper box, as it does once it listens; what
    it reads of the box after that would be the box's text."""
    lines = spoken()
    window = next((i for i, line in enumerate(lines) if WINDOW in line), None)
    return window is not None and any(upper.name in line for line in lines[window + 1:])


def notice_words(frame):
    found = [child.name for child in frame if child.getRole() == pyatspi.ROLE_NOTIFICATION]
    return found[0] if found else None


def set_upper(upper, text):
    call("SetTextContents", upper.queryEditableText().setTextContents, text)


# name, text set in the upper box, whether the notice shows after it.
CASES = [
    ("appears", TOO_LONG, True),
    ("goes", FITS, False),
    ("appears again", TOO_LONG, True),
]

upper, _, close = find_boxes()
frame = find_frame()
wait_until(lambda: met(upper), f"Orca speaks the window {WINDOW!r}, then the box {upper.name!r}")

for case, text, shown in CASES:
    since = len(spoken())
    set_upper(upper, text)
    if shown:
        wait_until(lambda: notice_words(frame), f"{case}: the notice shows")
        words = notice_words(frame)
        check(words is not None and LIMIT in words, f"{case}: the notice says {words!r}")
        words = words or LIMIT
        wait_until(lambda: said(since, words), f"{case}: Orca says {words!r}")
    else:
        wait_until(lambda: notice_words(frame) is None, f"{case}: the notice goes")
    time.sleep(SETTLE_S)
    expect_eq(len(said(since, LIMIT)), int(shown),
              f"{case}: Orca says the notice's words {'once' if shown else 'not at all'} "
              f"(said {spoken()[since:]})")

call("Close", close.queryAction().doAction, 0)
print("ok: Close was pressed")
finish()
