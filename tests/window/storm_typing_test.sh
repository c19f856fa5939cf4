#!/usr/bin/env bash
# A storm of 10,000 keystrokes into the upper box: Latin, accented, Hebrew, Arabic and Chinese
# letters, combining marks and characters beyond 16 bits, with edits (BackSpace, Delete, Home,
# End, Left, Right, selections typed over), clicks and pastes in between. Whenever we look, the
# lower box holds the upper box's text with its 16-bit code units in reverse order.
#   storm_typing_test.sh PROGRAM        STORM_SEED=N picks another storm of the same kind
#
# How the property is read back: both boxes are copied through the clipboard, which carries
# UTF-8. The upper box always holds whole characters, so its text comes back exactly. The lower
# one holds the reversal, in which a character beyond 16 bits comes out as its low surrogate
# followed by its high one; Qt writes an unpaired surrogate into UTF-8 as '?'. So the expected
# bytes are worked out in the same terms: reverse the upper text's UTF-16 code units, then
# encode, pairing the surrogates that do pair and writing '?' for each one that does not ('?' is
# never typed or pasted, so it only ever stands for one). Every other unit is compared exactly,
# and so is every unit's place; which lone surrogate sits at a '?' is left to the unit and fuzz
# tests of the reversal itself.
source "$(dirname "$0")/../session.sh"
PROGRAM=$1
SEED=${STORM_SEED:-1}
KEYSTROKES=10000
export LC_ALL=C.UTF-8 # xdotool reads its text as the locale's multibyte characters

# The storm: one action a line, "type TEXT", "keys KEY...", "paste TEXT", "click X" (a design
# pixel across the upper box) or "look"; and the letters it needs beyond the keyboard's own.
python3 - "$SEED" "$KEYSTROKES" "$WORK/storm" "$WORK/letters" <<'EOF'
import random, sys

seed, total, storm_path, letters_path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
rng = random.Random(seed)
scripts = {
    "latin": "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;:!'-()",
    "accented": "éèüöäñçßàøÉÜ",
    "hebrew": "אבגדהוזחטילמםנןסעפצקרשת",
    "arabic": "ابتثجحخدرسشعلمنهوي",
    "chinese": "中文字镜像",
    "astral": "😀🎉👍🚀𝄞𝕏",
}

def word():
    script = rng.choice(list(scripts))
    letters = "".join(rng.choice(scripts[script]) for _ in range(rng.randint(1, 7)))
    if script == "latin" and rng.random() < 0.2:
        letters += "\u0301"  # a combining acute on the last letter
    return letters

def text(length):
    out = ""
    while len(out) < length:
        out += word() + " "
    return out[:length].rstrip("\u0301") or "x"

# The text's length is only guessed here (where the cursor is, is not followed): long texts
# draw more of the edits that cut from the cursor to an end, so the length keeps coming back;
# the last quarter makes no such cuts, so that the storm ends on a text of some length.
lines, count, looks, length = [], 0, 0, 0
while count < total:
    roll = rng.random()
    if roll < 0.55:
        chunk = text(rng.randint(10, 60))
        lines.append("type\t" + chunk)
        count += len(chunk)
        length += len(chunk)
    elif roll < 0.88:
        if count < total * 3 // 4 and rng.random() < length / 80000:
            keys = [rng.choice(["shift+Home", "shift+End"]), rng.choice(["BackSpace", "Delete"])]
            length //= 2
        else:
            keys = []
            for _ in range(rng.randint(1, 3)):
                key = rng.choice(["BackSpace", "BackSpace", "Delete", "Left", "Right", "Home",
                                  "End", "shift+Left", "shift+Right"])
                keys += [key] * (1 if key in ("Home", "End") else rng.randint(1, 6))
            length -= keys.count("BackSpace") + keys.count("Delete")
        lines.append("keys\t" + " ".join(keys))
        count += len(keys)
    elif roll < 0.95:
        chunk = text(rng.randint(5, 150))
        lines.append("paste\t" + chunk)
        count += 1
        length += len(chunk)
    else:
        lines.append("click\t%d" % rng.randint(40, 230))
    if count >= (looks + 1) * total // 3 and looks < 2:
        lines.append("look")
        looks += 1
lines.append("look")

with open(storm_path, "w", encoding="utf-8") as f:
    f.write("\n".join(lines) + "\n")
needed = sorted({c for s in scripts.values() for c in s if ord(c) > 0x7E} | {"\u0301"})
with open(letters_path, "w", encoding="utf-8") as f:
    f.write("".join("U%04X\n" % ord(c) for c in needed))
EOF

# mirrored IN OUT: whether OUT holds, as the clipboard carries it, IN's 16-bit units reversed.
mirrored() {
    python3 - "$1" "$2" <<'EOF'
import sys

typed = open(sys.argv[1], "rb").read().decode("utf-8")
shown = open(sys.argv[2], "rb").read()
data = typed.encode("utf-16-le")
units = [int.from_bytes(data[i:i + 2], "little") for i in range(0, len(data), 2)][::-1]
expected, i = bytearray(), 0
while i < len(units):
    u = units[i]
    if 0xD800 <= u < 0xDC00 and i + 1 < len(units) and 0xDC00 <= units[i + 1] < 0xE000:
        expected += chr(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00)).encode()
        i += 2
        continue
    expected += b"?" if 0xD800 <= u < 0xE000 else chr(u).encode()
    i += 1
if bytes(expected) != shown:
    at = next((k for k in range(min(len(expected), len(shown))) if expected[k] != shown[k]),
              min(len(expected), len(shown)))
    print("%d units typed; expected %d bytes, got %d; first difference at byte %d: "
          "expected %r, got %r" % (len(units), len(expected), len(shown), at,
                                   bytes(expected[at:at + 24]), shown[at:at + 24]))
    sys.exit(1)
print("%d units, %d of them halves of characters beyond 16 bits" %
      (len(units), sum(0xD800 <= u < 0xE000 for u in units)))
EOF
}

# copy_box Y KEYS FILE: the text of the box at design row Y, through the clipboard. The copy is
# queued behind everything typed before it, so once it arrives the program has caught up; the
# wait for it is generous and says nothing about speed.
copy_box() {
    mark_clipboard
    wclick "$(dev 120)" "$(dev "$1")"
    # shellcheck disable=SC2086 # one word a key
    xdotool key $2
    for _ in $(seq 1800); do
        [ "$(timeout 60 xclip -o -selection clipboard 2>/dev/null || true)" != "$EMPTY_MARK" ] &&
            break
        sleep 0.1
    done
    timeout 60 xclip -o -selection clipboard >"$3" 2>/dev/null ||
        fail "the program did not answer a copy: $(tail -5 "$WORK/app.log")"
}

look() {
    app_running || fail "the program ended during the storm: $(tail -20 "$WORK/app.log")"
    copy_box 64 "ctrl+c" "$WORK/out.txt"
    copy_box 40 "ctrl+a ctrl+c End" "$WORK/in.txt"
    ! grep -q "$EMPTY_MARK" "$WORK/out.txt" || fail "the lower box could not be copied"
    local result
    result=$(mirrored "$WORK/in.txt" "$WORK/out.txt") ||
        fail "after $typed keystrokes the lower box is not the reversal of the upper one: $result"
    pass "after $typed keystrokes the lower box is the upper one reversed ($result)"
}

session_start x11
session_run_program "$PROGRAM"
xset r off
# Every letter gets a key of its own on keycodes that carry only media keys here, so that xdotool
# need not remap a key between letters, which the program may read after the next remapping.
xmodmap -pke | awk '$4 ~ /^XF86/ {print $2}' | head -n "$(wc -l <"$WORK/letters")" >"$WORK/keycodes"
[ "$(wc -l <"$WORK/keycodes")" -eq "$(wc -l <"$WORK/letters")" ] || fail "not enough spare keycodes"
paste -d' ' "$WORK/keycodes" "$WORK/letters" | sed 's/^/keycode /; s/ U/ = U/' >"$WORK/keymap"
xmodmap "$WORK/keymap"

# The window stays where it is: clicks in the storm go straight to their place.
read -r -a g <<<"$(geometry)"
wclick "$(dev 120)" "$(dev 40)"
typed=0
while IFS=$'\t' read -r action argument; do
    case $action in
    type)
        xdotool type --delay 1 -- "$argument"
        typed=$((typed + ${#argument}))
        ;;
    keys)
        # shellcheck disable=SC2086 # one word a key
        xdotool key --delay 1 $argument
        typed=$((typed + $(wc -w <<<"$argument")))
        ;;
    paste)
        printf '%s' "$argument" | xclip -i -selection clipboard >/dev/null 2>&1
        xdotool key ctrl+v
        typed=$((typed + 1))
        ;;
    click) xdotool mousemove $((g[0] + $(dev "$argument"))) $((g[1] + $(dev 40))) click 1 ;;
    look)
        look
        wclick "$(dev 120)" "$(dev 40)"
        ;;
    esac
done <"$WORK/storm"

# The storm reached the box: a long text, under the mirror's limit, with every kind of letter.
python3 - "$WORK/in.txt" <<'EOF' || fail "the storm's text is not what a storm of that kind leaves"
import sys
text = open(sys.argv[1], encoding="utf-8").read()
units = len(text.encode("utf-16-le")) // 2
ranges = {"accented": (0xC0, 0x24F), "Hebrew": (0x590, 0x5FF), "Arabic": (0x600, 0x6FF),
          "Chinese": (0x4E00, 0x9FFF), "beyond 16 bits": (0x10000, 0x10FFFF)}
missing = [k for k, (lo, hi) in ranges.items() if not any(lo <= ord(c) <= hi for c in text)]
print("%d units in the upper box; missing: %s" % (units, missing or "none"))
sys.exit(0 if 500 <= units <= 32767 and not missing else 1)
EOF
pass "the upper box holds the storm's mix of letters"

# Still answering as at the start.
wclick "$(dev 120)" "$(dev 40)"
xdotool key ctrl+a BackSpace
xdotool type --delay 20 'calm after the storm'
sleep 0.3
expect_eq "$(output_text)" 'mrots eht retfa mlac' "the boxes still answer after the storm"
