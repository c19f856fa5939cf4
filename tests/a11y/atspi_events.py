"""The upper box's text-changed events as a screen reader hears them, and their replay over the
text the box had: replayed, they must give the text it has."""

from gi.repository import GLib

QUIET_S = 1.5  # how long after the last event a row's events are taken to be all there are

HEARD = []


def heard(event):
    """The listener, registered with pyatspi.Registry.registerEventListener for
    object:text-changed: keeps the upper box's events as (kind, place, length, text)."""
    if event.source.name == "Text":
        HEARD.append((event.type.minor, event.detail1, event.detail2, event.any_data))


def events_of(action):
    """The upper box's text events from the action until they stop coming."""
    loop = GLib.MainLoop()
    state = {"count": -1}

    def act():
        HEARD.clear()
        action()
        return False

    def quiet():
        if len(HEARD) == state["count"]:
            loop.quit()
            return False
        state["count"] = len(HEARD)
        return True

    GLib.timeout_add(300, act)
    GLib.timeout_add(int(QUIET_S * 1000), quiet)
    loop.run()
    return list(HEARD)


def replay(before, events):
    """The text the events make of before, or what is wrong with them."""
    text = list(before)
    for kind, place, length, piece in events:
        if len(piece) != length:
            return f"an event says {length} characters of {piece!r}"
        if not 0 <= place <= len(text):
            return f"an event at {place}, outside a copy of {len(text)} characters"
        if kind == "insert":
            text[place:place] = list(piece)
        elif "".join(text[place:place + length]) != piece:
            return f"a deletion of {piece!r} at {place} where the copy holds " \
                   f"{''.join(text[place:place + length])!r}"
        else:
            del text[place:place + length]
    return "".join(text)
