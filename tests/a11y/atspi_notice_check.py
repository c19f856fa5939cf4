"""The too-long notice as a screen reader meets it, through the AT-SPI bus: what the bus tells as
the notice appears and goes (from Qt 6.8 on, an announcement of its words as it appears), and what
the tree holds meanwhile. A table of cases, run in order.

Usage: atspi_notice_check.py X_WINDOW_ID SCREENSHOT_FILE. The last check presses Close.
"""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

from atspi_calls import WAIT_S, call, check, expect_eq, find_frame, finish  # noqa: E402

TOO_LONG = "x" * 32768
FITS = "fits"
LIMIT = "32,767"
ANNOUNCEMENT = "object:announcement"
# The first toolkit version with announcements; before it, the showing is all that is told.
ANNOUNCING_QT = (6, 8)
HEARD = []


def heard(event):
    try:
        role, name = event.source.getRole(), event.source.name
    except Exception:  # noqa: BLE001 - an object gone from the tree says nothing more
        role, name = None, None
    said = event.any_data if event.type == ANNOUNCEMENT else None
    HEARD.append((event.type, event.detail1, role, name, said))


def events_after(action, until):
    """What the bus told once action ran, until a told event makes until() true (or time ends)."""
    loop = GLib.MainLoop()

    def act():
        HEARD.clear()
        action()
        return False

    def heard_enough():
        if any(until(event) for event in HEARD):
            GLib.timeout_add(300, loop.quit)  # what follows at once is heard too
            return False
        return True

    sources = [GLib.timeout_add(200, act), GLib.timeout_add(100, heard_enough),
               GLib.timeout_add_seconds(WAIT_S, loop.quit)]
    loop.run()
    for source in sources:
        if GLib.MainContext.default().find_source_by_id(source):
            GLib.source_remove(source)
    return list(HEARD)



def notices(frame):
    return [child for child in frame if child.getRole() == pyatspi.ROLE_NOTIFICATION]


def unnamed_labels(frame):
    return [child for child in frame if child.getRole() == pyatspi.ROLE_LABEL and not child.name]


def related(accessible, kind):
    return [target for relation in accessible.getRelationSet()
            if relation.getRelationType() == kind
            for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]


def showing_told(shown):
    def told(event):
        kind, detail, role, _, _ = event
        return (kind == "object:state-changed:showing" and detail == int(shown)
                and role == pyatspi.ROLE_NOTIFICATION)
    return told


def announced(event):
    return event[0] == ANNOUNCEMENT


def toolkit_version(frame):
    version = Atspi.Accessible.get_toolkit_version(frame.get_application())
    return tuple(int(part) for part in version.split(".")[:2])


def expect_announced(told, shown, notice_name, case):
    """As the notice appears, one announcement from the notification of the words it shows; as it
    goes, none."""
    said = [event for event in told if announced(event)]
    if not shown:
        expect_eq(said, [], f"{case}: nothing is announced")
        return
    expect_eq([(role, words) for _, _, role, _, words in said],
              [(pyatspi.ROLE_NOTIFICATION, notice_name)],
              f"{case}: the notification announces its words once")


def set_upper(upper, text):
    call("SetTextContents", upper.queryEditableText().setTextContents, text)


def expect_shown(frame, upper, case):
    found = notices(frame)
    expect_eq(len(found), 1, f"{case}: the window holds one notification")
    if not found:
        return
    notice = found[0]
    check(LIMIT in notice.name, f"{case}: the notification is named by the notice {notice.name!r}")
    check(notice.getState().contains(pyatspi.STATE_SHOWING), f"{case}: the notification shows")
    expect_eq([target.name for target in related(notice, pyatspi.RELATION_CONTROLLED_BY)],
              [upper.name], f"{case}: the notification tells of the upper box")
    expect_eq([target.getRole() for target in related(upper, pyatspi.RELATION_CONTROLLER_FOR)],
              [pyatspi.ROLE_NOTIFICATION], f"{case}: the upper box leads to its notification")


def expect_hidden(frame, upper, case):
    expect_eq(notices(frame), [], f"{case}: no notification is in the tree")
    expect_eq(unnamed_labels(frame), [], f"{case}: no unnamed label is in the tree")
    expect_eq(related(upper, pyatspi.RELATION_CONTROLLER_FOR), [],
              f"{case}: the upper box leads to nothing")


# name, text set in the upper box (None: nothing done), whether the notice shows after it.
CASES = [
    ("before it first shows", None, False),
    ("appears", TOO_LONG, True),
    ("goes", FITS, False),
    ("appears again", TOO_LONG, True),
    ("goes again", "", False),
]

frame = find_frame()
upper = [child for child in frame if child.getRole() == pyatspi.ROLE_TEXT][0]
close = [child for child in frame if child.name == "Close"][0]
announcing = toolkit_version(frame) >= ANNOUNCING_QT
pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing", ANNOUNCEMENT)

for case, text, shown in CASES:
    if text is not None:
        awaited = announced if shown and announcing else showing_told(shown)
        told = events_after(lambda text=text: set_upper(upper, text), awaited)
        said = [event for event in told if showing_told(shown)(event)]
        check(len(said) == 1, f"{case}: the bus tells once that a notification "
              f"{'shows' if shown else 'no longer shows'} (heard {told})")
        if shown and said:
            check(LIMIT in (said[0][3] or ""), f"{case}: as it shows, it is named {said[0][3]!r}")
        if announcing:
            found = notices(frame)
            expect_announced(told, shown, found[0].name if found else None, case)
    if shown:
        expect_shown(frame, upper, case)
    else:
        expect_hidden(frame, upper, case)

call("Close", close.queryAction().doAction, 0)
print("ok: Close was pressed")
finish()
