"""Asks Glimmox's two boxes what a screen reader asks, through the AT-SPI bus, and checks the answers.

Usage: atspi_text_check.py X_WINDOW_ID SCREENSHOT_FILE. Every call has a time-out, after which it
fails instead of waiting; the last check presses Close.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

import atspi_text_edits  # noqa: E402
from atspi_calls import CALL_TIMEOUT_MS, WAIT_S, call, check, expect_eq, find_boxes, finish, wait_until  # noqa: E402

WINDOW, SHOT = sys.argv[1], sys.argv[2]
EMOJI = "\U0001F600"
BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
NOTHING = ("", -1, -1)



def whole(text):
    return call("GetText", text.getText, 0, -1)


def piece(text, kind, boundary, offset):
    function = {"before": text.getTextBeforeOffset, "at": text.getTextAtOffset,
                "after": text.getTextAfterOffset}[kind]
    found = call(f"{kind} offset {offset}", function, offset, boundary)
    return tuple(found)


def set_upper(upper, lower, value, mirrored):
    call("SetTextContents", upper.queryEditableText().setTextContents, value)
    if not wait_until(lambda: whole(lower.queryText()) == mirrored,
                      f"the lower box mirrors {value!r}"):
        print(f"  the lower box reads {whole(lower.queryText())!r}", file=sys.stderr)


# Texts as the upper box holds them; the lower box reads them reversed, a surrogate pair's halves
# swapped into two characters that each stand for nothing (the bus carries a "?" for each).
ROWS = [
    # name, text, characters in the upper box, characters in the lower box,
    # [(boundary, side, offset, (text, start, end))]
    ("end of text", "Hello", 5, 5, [
        ("word start", "at", 5, ("Hello", 0, 5)),
        ("word end", "at", 5, ("Hello", 0, 5)),
        ("sentence start", "at", 5, ("Hello", 0, 5)),
        ("sentence end", "at", 5, ("Hello", 0, 5)),
        ("line start", "at", 5, ("Hello", 0, 5)),
        ("char", "at", 5, NOTHING),
        ("char", "before", 5, ("o", 4, 5)),
        ("word start", "after", 5, NOTHING),
        ("word start", "at", -2, ("Hello", 0, 5)),
        ("word start", "at", -1, ("Hello", 0, 5)),
        ("word start", "at", 6, NOTHING),
        ("char", "at", -3, NOTHING),
    ]),
    ("empty text", "", 0, 0, [
        ("word start", "at", 0, NOTHING),
        ("char", "at", 0, NOTHING),
        ("line start", "at", 0, NOTHING),
        ("sentence start", "before", 0, NOTHING),
        ("word start", "at", -2, NOTHING),
    ]),
    ("one letter", "a", 1, 1, [
        ("char", "at", 0, ("a", 0, 1)),
        ("char", "at", 1, NOTHING),
        ("char", "before", 1, ("a", 0, 1)),
        ("char", "after", 0, NOTHING),
        ("word start", "at", 1, ("a", 0, 1)),
        ("sentence start", "at", 0, ("a", 0, 1)),
    ]),
    ("trailing space", "Hi there ", 9, 9, [
        ("word start", "at", 9, ("there ", 3, 9)),
        ("word start", "at", 2, ("Hi ", 0, 3)),
        ("word start", "before", 9, ("Hi ", 0, 3)),
        ("word start", "after", 1, ("there ", 3, 9)),
        ("char", "at", 8, (" ", 8, 9)),
        ("sentence start", "at", 9, ("Hi there ", 0, 9)),
    ]),
    ("sentences", "Hi. Bye.", 8, 8, [
        ("sentence start", "at", 1, ("Hi. ", 0, 4)),
        ("sentence start", "at", 8, ("Bye.", 4, 8)),
        ("sentence start", "before", 8, ("Hi. ", 0, 4)),
        ("sentence start", "after", 0, ("Bye.", 4, 8)),
    ]),
    ("emoji", f"a{EMOJI}b", 3, 4, [
        ("char", "at", 1, (EMOJI, 1, 2)),
        ("char", "after", 1, ("b", 2, 3)),
        ("char", "before", 2, (EMOJI, 1, 2)),
        ("char", "at", 3, NOTHING),
        ("line start", "at", 3, (f"a{EMOJI}b", 0, 3)),
    ]),
    # The caret's place (-2) is counted in characters: the emoji ahead of it is one.
    ("emoji before the caret", f"a{EMOJI}b c", 5, 6, [
        ("word start", "at", -2, ("c", 4, 5)),
        ("word start", "before", -2, ("b ", 2, 4)),
        ("char", "before", -2, ("c", 4, 5)),
        ("char", "at", -2, NOTHING),
        ("line start", "at", -2, (f"a{EMOJI}b c", 0, 5)),
    ]),
    ("combining marks", "e\u0301e\u0301 x", 6, 6, [
        ("char", "at", 0, ("e\u0301", 0, 2)),
        ("char", "at", 1, ("e\u0301", 0, 2)),
        ("char", "after", 0, ("e\u0301", 2, 4)),
        ("word start", "at", 0, ("e\u0301e\u0301 ", 0, 5)),
        ("word start", "at", 6, ("x", 5, 6)),
    ]),
    ("right to left", "שלום עולם", 9, 9, [
        ("word start", "at", 2, ("שלום ", 0, 5)),
        ("word start", "at", 9, ("עולם", 5, 9)),
        ("word start", "before", 9, ("שלום ", 0, 5)),
        ("char", "at", 8, ("ם", 8, 9)),
    ]),
]


def reversed_units(text):
    units = text.encode("utf-16-le")
    pairs = [units[i:i + 2] for i in range(0, len(units), 2)]
    mirrored = b"".join(reversed(pairs)).decode("utf-16-le", errors="surrogatepass")
    return "".join("?" if 0xD800 <= ord(unit) <= 0xDFFF else unit for unit in mirrored)


def every_query_answers(name, box, count):
    """Every boundary, every side, every offset from -3 to past the end: an answer, and a sound one."""
    text = box.queryText()
    caret = call("CaretOffset", lambda: text.caretOffset)
    for boundary_name, boundary in BOUNDARIES.items():
        for offset in range(-3, count + 3):
            place = {-2: caret, -1: count}.get(offset, offset)
            found = {side: piece(text, side, boundary, offset) for side in ("before", "at", "after")}
            where = f"{name}, {boundary_name}, offset {offset}"
            for side, (content, start, end) in found.items():
                if (start, end) == (-1, -1):
                    if content:
                        check(False, f"{where}: {side} says {content!r} with no range")
                    continue
                if not 0 <= start <= end <= count or content != call("GetText", text.getText,
                                                                     start, end):
                    check(False, f"{where}: {side} gave {(content, start, end)}")
            outside = not 0 <= place <= count
            if outside and any(answer != NOTHING for answer in found.values()):
                check(False, f"{where}: a place outside the text got {found}")
            at = found["at"]
            if not outside and at != NOTHING and not at[1] <= place <= at[2]:
                check(False, f"{where}: the piece at the place does not hold it: {at}")
            if found["before"] != NOTHING and at != NOTHING and found["before"][2] != at[1]:
                check(False, f"{where}: the piece before does not end where the one at starts")
            if found["after"] != NOTHING and at != NOTHING and found["after"][1] != at[2]:
                check(False, f"{where}: the piece after does not start where the one at ends")
    print(f"ok: {name}: every query answered, {7 * 3 * (count + 5)} of them")


def queries(upper, lower):
    for name, value, upper_count, lower_count, cases in ROWS:
        set_upper(upper, lower, value, reversed_units(value))
        expect_eq(call("CharacterCount", lambda: upper.queryText().characterCount), upper_count,
                  f"{name}: the upper box counts characters")
        expect_eq(call("CharacterCount", lambda: lower.queryText().characterCount), lower_count,
                  f"{name}: the lower box counts characters, a lone half as one")
        expect_eq(call("CaretOffset", lambda: upper.queryText().caretOffset), upper_count,
                  f"{name}: the caret stands after the last character")
        for boundary_name, side, offset, expected in cases:
            expect_eq(piece(upper.queryText(), side, BOUNDARIES[boundary_name], offset), expected,
                      f"{name}: {side} {boundary_name} offset {offset}")
        every_query_answers(f"{name} (upper)", upper, upper_count)
        every_query_answers(f"{name} (lower)", lower, lower_count)


def places_in_characters(upper, lower):
    set_upper(upper, lower, f"a{EMOJI}b{EMOJI}", reversed_units(f"a{EMOJI}b{EMOJI}"))
    text = upper.queryText()
    expect_eq(call("GetText", text.getText, 1, 2), EMOJI, "GetText(1, 2) is the whole emoji")
    call("SetCaretOffset", text.setCaretOffset, 2)
    expect_eq(text.caretOffset, 2, "the caret set after the emoji reads back there")
    call("SetSelection", text.setSelection, 0, 1, 3)
    expect_eq(call("GetSelection", text.getSelection, 0), (1, 3),
              "a selection of the emoji and b reads back in characters")
    expect_eq(call("GetText", text.getText, 1, 3), f"{EMOJI}b", "the selected characters")
    call("RemoveSelection", text.removeSelection, 0)
    expect_eq(call("GetNSelections", text.getNSelections), 0, "RemoveSelection(0) leaves none")
    call("SetCaretOffset", text.setCaretOffset, 1)
    for outside in (99, 5, -5):
        call("SetCaretOffset", text.setCaretOffset, outside)
        expect_eq(call("CaretOffset", lambda: text.caretOffset), 1,
                  f"the caret set at {outside}, outside the text, stays where it was")
    lower_text = lower.queryText()
    call("SetSelection", lower_text.setSelection, 0, 1, 3)
    expect_eq(call("GetSelection", lower_text.getSelection, 0), (1, 3),
              "the lower box's selection reads back in characters, a lone half as one")


HEARD = []


def heard(event):
    HEARD.append((event.type, event.source.name, event.detail1, event.detail2, event.any_data))


def heard_after(action, wanted):
    """The text events heard once action ran, until one of them is wanted or time runs out."""
    loop = GLib.MainLoop()

    def act():
        HEARD.clear()
        action()
        return False

    def heard_enough():
        if any(wanted(event) for event in HEARD):
            loop.quit()
        return True

    sources = [GLib.timeout_add(500, act), GLib.timeout_add(100, heard_enough),
               GLib.timeout_add_seconds(WAIT_S, loop.quit)]
    loop.run()
    for source in sources:
        if GLib.MainContext.default().find_source_by_id(source):
            GLib.source_remove(source)
    return list(HEARD)


def changes_in_characters(upper, lower):
    set_upper(upper, lower, f"{EMOJI}x", reversed_units(f"{EMOJI}x"))
    inserted = f"a{EMOJI}b"
    old_mirror, new_mirror = reversed_units(f"{EMOJI}x"), reversed_units(f"{EMOJI}x{inserted}")
    # Told by the lower box last, once the upper box's change is mirrored.
    last = ("object:text-changed:insert", "Reversed text", 0, 7, new_mirror)
    events = heard_after(
        # The bus's length is in 16-bit units here: the toolkit cuts the text to it.
        lambda: call("InsertText", upper.queryEditableText().insertText, 2, inserted, 4),
        lambda event: event == last)
    # What the bus told before the insertion (of the text set first) may still be arriving.
    first = next((index for index, event in enumerate(events)
                  if event[:2] == ("object:text-changed:insert", "Text") and event[4] == inserted),
                 0)
    told = [event for event in events[first:] if event[0].startswith("object:text-changed")]
    expect_eq(told, [("object:text-changed:insert", "Text", 2, 3, inserted),
                     ("object:text-changed:delete", "Reversed text", 0, 3, old_mirror), last],
              "the changes are told at their places and with their lengths in characters, "
              "a lone half as one")
    carets = [event[2] for event in events[first:]
              if event[0] == "object:text-caret-moved" and event[1] == "Text"]
    check(bool(carets) and carets[-1] == 5,
          f"the caret is told to stand after the insertion, at character 5: {carets}")

    # A deletion of a letter and the emoji after it, from the upper box's text now.
    before = f"{EMOJI}x{inserted}"
    old_mirror, new_mirror = reversed_units(before), reversed_units(f"{EMOJI}xb")
    last = ("object:text-changed:insert", "Reversed text", 0, 4, new_mirror)
    events = heard_after(
        lambda: call("DeleteText", upper.queryEditableText().deleteText, 2, 4),
        lambda event: event == last)
    first = next((index for index, event in enumerate(events)
                  if event[:2] == ("object:text-changed:delete", "Text")), 0)
    told = [event for event in events[first:] if event[0].startswith("object:text-changed")]
    expect_eq(told, [("object:text-changed:delete", "Text", 2, 2, f"a{EMOJI}"),
                     ("object:text-changed:delete", "Reversed text", 0, 7, old_mirror), last],
              "a deletion is told at its place and with its length in characters, "
              "a lone half as one")


def main():
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    upper, lower, close = find_boxes()
    # First, while the upper box's undo history holds only what these checks type.
    atspi_text_edits.edits(upper, lower)
    queries(upper, lower)
    places_in_characters(upper, lower)
    pyatspi.Registry.registerEventListener(heard, "object:text-changed", "object:text-caret-moved")
    changes_in_characters(upper, lower)
    atspi_text_edits.extents(upper, lower, SHOT)
    atspi_text_edits.character_boxes(upper, lower)
    call("Close", close.queryAction().doAction, 0)
    print("ok: Close was pressed")
    finish()


main()
