"""The commands a desktop's driver reads, one a line on its standard input, each answered with
one line on its standard output:
  ready               "ok" once the driver can act
  move X Y            the pointer to the logical point X, Y
  button N 1|0        presses or releases button N (1 left, 2 middle, 3 right)
  type TEXT           types TEXT on a US keyboard
  keys NAME...        presses and releases keys named as xkb names them ("ctrl+a" holds Control)
  shot FILE           the whole screen into FILE
  window TITLE        "X Y W H MINIMISED" of the window with that title, or "none"
  restore TITLE       the window shown again if minimised and brought to the front; as window
  place X Y TITLE     the window's top-left corner to the logical point X, Y; as window
  touch down ID X Y   finger ID down at the logical point X, Y
  touch move ID X Y   finger ID, down, to the logical point X, Y
  touch up ID         finger ID lifted
  touch cancel        every finger down taken back by the desktop, as for a gesture of its own
"""

import sys

import keyboard

BUTTONS = {"1": 0x110, "2": 0x112, "3": 0x111}  # BTN_LEFT, BTN_MIDDLE, BTN_RIGHT


def serve(desktop):
    """Answers the commands with DESKTOP's move, button, key, shot and window."""
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        command, args = words[0], words[1:]
        answer = "ok"
        if command == "move":
            desktop.move(int(args[0]), int(args[1]))
        elif command == "button":
            desktop.button(BUTTONS[args[0]], int(args[1]))
        elif command in ("type", "keys"):
            text = line[len("type "):].rstrip("\n")
            strokes = keyboard.text_strokes(text) if command == "type" else keyboard.key_strokes(args)
            for code, pressed in strokes:
                desktop.key(code, pressed)
        elif command == "shot":
            answer = desktop.shot(args[0])
        elif command == "touch":
            touch = getattr(desktop, "touch", None)
            answer = touch(args[0], [int(value) for value in args[1:]]) if touch else "unsupported"
        elif command == "place":
            place = getattr(desktop, "place", None)
            answer = place(int(args[0]), int(args[1]), " ".join(args[2:])) if place else "unsupported"
        elif command in ("window", "restore"):
            answer = desktop.window(" ".join(args), command == "restore")
        elif command != "ready":
            answer = "unknown command " + command
        print(answer, flush=True)
