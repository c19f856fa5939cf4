"""Where the toolkit believes Glimmox's window is, against where the X server has it, through the
AT-SPI bus: the frame's extents, and the box of a letter in the upper box, which is where an input
method is told to open its candidate list.

Usage: atspi_place_check.py X Y WIDTH HEIGHT DPI, the window's place and size on the X server.
Prints one line saying whether this start was placed right; fails if it was not.
"""

import sys
import time

import pyatspi

from atspi_calls import call, check, find_frame, finish, wait_until

X, Y, WIDTH, HEIGHT, DPI = (int(value) for value in sys.argv[1:6])
# The upper box's top-left corner in the window, in design pixels (96 dpi).
UPPER_BOX_AT = (34, 30)
# The toolkit hears of the window's place a moment after the X server has it.
SETTLE_S = 3


def dev(design):
    return design * DPI // 96



def extents(accessible):
    box = call("GetExtents", accessible.queryComponent().getExtents, pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def letter_box(text):
    return tuple(call("GetCharacterExtents", text.getCharacterExtents, 0, pyatspi.DESKTOP_COORDS))


def inside(inner, outer):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] > 0 and inner[3] > 0
            and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


frame = find_frame()
upper = [child for child in frame if child.getRole() == pyatspi.ROLE_TEXT][0]
call("SetTextContents", upper.queryEditableText().setTextContents, "W")
text = upper.queryText()
wait_until(lambda: call("GetCharacterCount", lambda: text.characterCount) == 1,
           "the upper box holds the letter set through the bus")

expected_box = (X + dev(UPPER_BOX_AT[0]), Y + dev(UPPER_BOX_AT[1]))
deadline = time.monotonic() + SETTLE_S
while True:
    seen_frame, seen_box, seen_letter = extents(frame), extents(upper), letter_box(text)
    placed = (seen_frame == (X, Y, WIDTH, HEIGHT) and seen_box[:2] == expected_box
              and inside(seen_letter, seen_box))
    if placed or time.monotonic() > deadline:
        break
    time.sleep(0.1)

print(f"place: X server {X},{Y}; frame {seen_frame[0]},{seen_frame[1]}; upper box "
      f"{seen_box[0]},{seen_box[1]}; letter {seen_letter[0]},{seen_letter[1]}")
check(seen_frame == (X, Y, WIDTH, HEIGHT),
      f"the frame's extents {seen_frame} are the window's place and size on the X server")
check(seen_box[:2] == expected_box,
      f"the upper box {seen_box[:2]} is where the window shows it, {expected_box}")
check(inside(seen_letter, seen_box),
      f"the letter's box, where an input method opens, {seen_letter} lies in the upper box")
finish()
