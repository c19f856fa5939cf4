"""Edits of the boxes through the bus, and where the bus says their characters are drawn."""

import subprocess

import pyatspi

from atspi_calls import call, check, expect_eq, wait_until

INK_BELOW = 128  # grey level under which a pixel of the white box is a glyph's
GLYPH_SLACK = 1  # a glyph's antialiased edge may reach a pixel past its box
FRAME = 2  # the box's frame, inside its outline
EMOJI = "\U0001F600"


def read(box):
    return call("GetText", box.queryText().getText, 0, -1)


def mirrored(upper, lower, value, what):
    # The bus carries a "?" for each half of a pair that the mirror swapped.
    shown = value[::-1].replace(EMOJI, "??")
    return wait_until(lambda: read(upper) == value and read(lower) == shown, what)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def edits(upper, lower):
    call("SetTextContents", upper.queryEditableText().setTextContents, "")
    mirrored(upper, lower, "", "the boxes start the edits empty")
    subprocess.run(["xdotool", "type", "--delay", "50", "Hello"], check=True)
    mirrored(upper, lower, "Hello", "typed Hello is mirrored")
    editable = upper.queryEditableText()
    refused = [
        ("a deletion from -3 to 0", editable.deleteText, -3, 0),
        ("a deletion past the end", editable.deleteText, 3, 9),
        ("a deletion from 4 back to 2", editable.deleteText, 4, 2),
        ("an insertion at 20", editable.insertText, 20, "x", 1),
        ("an insertion at -1", editable.insertText, -1, "x", 1),
        ("an insertion just past the end", editable.insertText, 6, "x", 1),
    ]
    for name, function, *args in refused:
        call(name, function, *args)
        expect_eq(read(upper), "Hello", f"{name} is refused and changes nothing")
    expect_eq(read(lower), "olleH", "the lower box still mirrors Hello")

    call("InsertText", editable.insertText, 5, " world", 6)
    mirrored(upper, lower, "Hello world", "an insertion at the end is mirrored")
    call("DeleteText", editable.deleteText, 0, 1)
    mirrored(upper, lower, "ello world", "a deletion of the first letter is mirrored")
    keys("ctrl+z")
    mirrored(upper, lower, "Hello world", "Ctrl+Z undoes the deletion alone")
    keys("ctrl+z")
    mirrored(upper, lower, "Hello", "Ctrl+Z then undoes the insertion alone")
    keys("ctrl+z")
    mirrored(upper, lower, "", "Ctrl+Z then undoes the typing")
    call("SetTextContents", editable.setTextContents, "Glimmox")
    mirrored(upper, lower, "Glimmox", "a new text through the bus is mirrored")
    keys("ctrl+z")
    mirrored(upper, lower, "", "Ctrl+Z brings back the text before it")
    keys("ctrl+shift+z")
    mirrored(upper, lower, "Glimmox", "Ctrl+Shift+Z makes it again")


def grey(shot, x, y, width, height):
    """The screenshot's pixels in a rectangle, as rows of grey levels."""
    pgm = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                          "-colorspace", "Gray", "-depth", "8", "pgm:-"],
                         capture_output=True, check=True).stdout
    header, rest = pgm.split(b"\n", 3)[:3], pgm.split(b"\n", 3)[3]
    columns, rows = map(int, header[1].split())
    return [rest[row * columns:(row + 1) * columns] for row in range(rows)]


def ink_columns(shot, x, y, width, height):
    pixels = grey(shot, x, y, width, height)
    return {x + column for column in range(width)
            if any(row[column] < INK_BELOW for row in pixels)}


def glyphs_in_their_boxes(name, box, value, shot, scrolled):
    text = box.queryText()
    boxes = [call("GetCharacterExtents", text.getCharacterExtents, offset, pyatspi.DESKTOP_COORDS)
             for offset in range(len(value))]
    outline = call("GetExtents", box.queryComponent().getExtents, pyatspi.DESKTOP_COORDS)
    left, right = outline.x + FRAME, outline.x + outline.width - FRAME
    shown = [offset for offset, (x, y, width, height) in enumerate(boxes)
             if left <= x and x + width <= right and width > 0 and
             outline.y <= y and y + height <= outline.y + outline.height]
    if scrolled:
        check(0 < len(shown) < len(value), f"{name}: a scrolled line shows {len(shown)} of "
                                           f"{len(value)} characters")
    else:
        expect_eq(shown, list(range(len(value))), f"{name}: every character's box lies in the box")
    top, height = boxes[shown[0]][1], boxes[shown[0]][3]
    ink = ink_columns(shot, left, top, right - left, height)
    for offset in shown:
        x, _, width, _ = boxes[offset]
        own = {column for column in ink if x - GLYPH_SLACK <= column < x + width + GLYPH_SLACK}
        if value[offset] == " ":
            check(not {c for c in own if x + GLYPH_SLACK <= c < x + width - GLYPH_SLACK},
                  f"{name}: nothing is drawn in the box of the space at {offset}")
        else:
            check(bool(own), f"{name}: the glyph of character {offset} is drawn in its box "
                             f"{(x, width)}")
    placed = {column for offset, (x, _, width, _) in enumerate(boxes) if value[offset] != " "
              for column in range(x - GLYPH_SLACK, x + width + GLYPH_SLACK)}
    expect_eq(sorted(ink - placed), [], f"{name}: every glyph pixel lies in a character's box")
    for offset in shown:
        x, y, width, height = boxes[offset]
        expect_eq(call("GetOffsetAtPoint", text.getOffsetAtPoint, x + width // 2, y + height // 2,
                       pyatspi.DESKTOP_COORDS), offset,
                  f"{name}: the character at the middle of box {offset} is character {offset}")
    if scrolled:
        return
    # Beside the text but inside the box, on either side where there is room: no character.
    middle = top + height // 2
    start = min(boxes[offset][0] for offset in shown)
    end = max(boxes[offset][0] + boxes[offset][2] for offset in shown)
    beside = [("right", end + 4), ("left", start - 5)]
    places = [(side, x) for side, x in beside if left <= x < right]
    check(bool(places), f"{name}: there is room beside the text")
    for side, x in places:
        expect_eq(call("GetOffsetAtPoint", text.getOffsetAtPoint, x, middle,
                       pyatspi.DESKTOP_COORDS), -1,
                  f"{name}: a point {side} of the text is at no character")


# Short lines, then lines too long for the box, which scrolls to keep the caret (at the end) in
# sight: to the right for a left-to-right line, to the left for a right-to-left one.
# The lower box shows an emoji's two halves swapped, which stand for nothing and are left out.
LINES = [("left to right", "l    l    l", False), ("right to left", "ו    ו    ו", False),
         ("emoji", f"l    {EMOJI}    l", False),
         ("scrolled left to right", "l    " * 40 + "l", True),
         ("scrolled right to left", "ו    " * 40 + "ו", True)]


def extents(upper, lower, shot):
    for direction, value, scrolled in LINES:
        call("SetTextContents", upper.queryEditableText().setTextContents, value)
        mirrored(upper, lower, value, f"{direction}: the text is in both boxes")
        # The read-only box draws no caret, so the focus there leaves only glyphs to be seen.
        call("GrabFocus", lower.queryComponent().grabFocus)
        wait_until(lambda: pyatspi.STATE_FOCUSED in lower.getState().getStates(),
                   "the lower box takes the focus")
        subprocess.run(["import", "-window", "root", shot], check=True)
        glyphs_in_their_boxes(f"{direction}, upper box", upper, value, shot, scrolled)
        if EMOJI not in value:
            glyphs_in_their_boxes(f"{direction}, lower box", lower, value[::-1], shot, scrolled)


# Character boxes where runs change direction and across a cluster: each character a box of its
# own, side by side with no gap where a run goes one way, found again under the pointer.
MIXED = [("mixed directions", "Hi שלום, مرحبا ok. Next!", False),
         ("a thumb with a skin tone", "a\U0001F44D\U0001F3FDb", True),
         ("a skin tone from another font", "a\u4e2d\U0001F3FDb", True),
         ("latin", "Hello, Wax Tone illicit", True)]
# Ranges over "abc" (start, end, the characters whose boxes it covers).
RANGES = [("the whole text", 0, 3, [0, 1, 2]), ("to the end", 1, -1, [1, 2]),
          ("far past the end", 0, 2147483647, [0, 1, 2]), ("from before the start", -3, 1, [0])]
EMPTY_RANGES = [("past the end", 5, 9), ("backwards", 2, 1), ("empty", 1, 1),
                ("before the start", -5, 0)]


def union(boxes):
    left = min(x for x, _, _, _ in boxes)
    top = min(y for _, y, _, _ in boxes)
    right = max(x + width for x, _, width, _ in boxes)
    bottom = max(y + height for _, y, _, height in boxes)
    return (left, top, right - left, bottom - top)


def character_boxes(upper, lower):
    for name, value, tiled in MIXED:
        call("SetTextContents", upper.queryEditableText().setTextContents, value)
        wait_until(lambda: read(upper) == value, f"{name}: the text is in the upper box")
        text = upper.queryText()
        boxes = [tuple(call("GetCharacterExtents", text.getCharacterExtents, offset,
                            pyatspi.DESKTOP_COORDS)) for offset in range(len(value))]
        for offset, (x, y, width, height) in enumerate(boxes):
            check(width > 0, f"{name}: character {offset} has a box of its own: {boxes[offset]}")
            others = [other for other in boxes[:offset]
                      if x < other[0] + other[2] and other[0] < x + width]
            check(not others, f"{name}: the box of character {offset} overlaps no other")
            expect_eq(call("GetOffsetAtPoint", text.getOffsetAtPoint, x + width // 2,
                           y + height // 2, pyatspi.DESKTOP_COORDS), offset,
                      f"{name}: the middle of box {offset} finds character {offset}")
        if tiled:
            expect_eq(sum(width for _, _, width, _ in boxes), union(boxes)[2],
                      f"{name}: the boxes meet with no gap between them")
        expect_eq(tuple(call("GetRangeExtents", text.getRangeExtents, 0, len(value),
                             pyatspi.DESKTOP_COORDS)), union(boxes),
                  f"{name}: the whole text's range is the boxes together")
    call("SetTextContents", upper.queryEditableText().setTextContents, "abc")
    mirrored(upper, lower, "abc", "abc is in both boxes")
    text = upper.queryText()
    boxes = [tuple(call("GetCharacterExtents", text.getCharacterExtents, offset,
                        pyatspi.DESKTOP_COORDS)) for offset in range(3)]
    for name, start, end, covered in RANGES:
        expect_eq(tuple(call(f"GetRangeExtents {name}", text.getRangeExtents, start, end,
                             pyatspi.DESKTOP_COORDS)), union([boxes[i] for i in covered]),
                  f"a range {name} is the boxes of its characters in the text")
    for name, start, end in EMPTY_RANGES:
        expect_eq(tuple(call(f"GetRangeExtents {name}", text.getRangeExtents, start, end,
                             pyatspi.DESKTOP_COORDS)), (0, 0, 0, 0),
                  f"a range {name} has no extent")
