"""Text and key names as the key presses of a US keyboard, in evdev key codes."""

SHIFT = 42
CONTROL = 29
ALT = 56
ROWS = [
    (2, "1234567890-=", "!@#$%^&*()_+"),
    (16, "qwertyuiop[]", "QWERTYUIOP{}"),
    (30, "asdfghjkl;'`", 'ASDFGHJKL:"~'),
    (43, "\\zxcvbnm,./", "|ZXCVBNM<>?"),
]
NAMED = {"Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "space": 57, "Home": 102, "Up": 103,
         "Left": 105, "Right": 106, "End": 107, "Down": 108, "Delete": 111}

CODES = {" ": (57, False)}
for first, plain, shifted in ROWS:
    for offset, (char, shifted_char) in enumerate(zip(plain, shifted)):
        CODES[char] = (first + offset, False)
        CODES[shifted_char] = (first + offset, True)


def chord(code, *modifiers):
    """The presses and releases of a key with modifiers held, as (code, pressed) pairs."""
    return ([(m, 1) for m in modifiers] + [(code, 1), (code, 0)]
            + [(m, 0) for m in reversed(modifiers)])


def text_strokes(text):
    strokes = []
    for char in text:
        code, shifted = CODES[char]
        strokes += chord(code, SHIFT) if shifted else chord(code)
    return strokes


def key_strokes(names):
    """Key names as xkb has them; "ctrl+a" holds Control, "alt+Tab" Alt."""
    strokes = []
    for name in names:
        modifiers = []
        for prefix, modifier in (("ctrl+", CONTROL), ("alt+", ALT)):
            if name.startswith(prefix):
                modifiers.append(modifier)
                name = name[len(prefix):]
        strokes += chord(NAMED[name] if name in NAMED else CODES[name][0], *modifiers)
    return strokes
