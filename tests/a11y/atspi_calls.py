"""What the accessibility checks share: calls on the bus that fail rather than wait, and checks
that are counted and reported at the end."""

import sys
import time

CALL_TIMEOUT_MS = 5000
WAIT_S = 10
FAILURES = []


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def check(condition, what):
    if condition:
        print(f"ok: {what}")
    else:
        print(f"FAIL: {what}", file=sys.stderr)
        FAILURES.append(what)


def expect_eq(actual, expected, what):
    check(actual == expected, f"{what}" if actual == expected
          else f"{what}: expected {expected!r}, got {actual!r}")


def call(what, function, *args):
    """One call on the bus; an error or a time-out (a program that no longer answers) ends the test."""
    try:
        return function(*args)
    except Exception as error:  # noqa: BLE001 - whatever the bus raised is the failure
        fail(f"{what} did not answer: {error}")


def wait_until(condition, what):
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    check(False, what)
    return False


def finish():
    if FAILURES:
        fail(f"{len(FAILURES)} checks failed")


def find_frame():
    """The program's frame on the bus, once the program is there with its controls."""
    import pyatspi  # as late as this, so that each check chooses the Atspi version first

    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        found[:] = [app for app in desktop if app is not None and app.name == "glimmox"]
        return found and found[0].childCount > 0

    if not wait_until(look, "glimmox appeared on the accessibility bus"):
        fail("glimmox never appeared on the accessibility bus")
    return found[0][0]


def find_boxes():
    """The upper box, the lower box and the Close button, known by their roles' numbers: at-spi2
    2.56 names a push button's role "button", where 2.46 said "push button"."""
    import pyatspi

    frame = find_frame()
    boxes = [child for child in frame if child.getRole() == pyatspi.ROLE_TEXT]
    closes = [child for child in frame
              if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == "Close"]
    if len(boxes) < 2 or not closes:
        fail("the window does not hold two boxes and a Close button: "
             f"{[(child.getRoleName(), child.name) for child in frame]}")
    return boxes[0], boxes[1], closes[0]
