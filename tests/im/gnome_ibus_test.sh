#!/usr/bin/env bash
# Japanese typed natively on GNOME's Wayland session through the desktop's own IBus (the one the
# shell starts) with Anthy, nothing set for the program but what GNOME's session sets for every
# program: 日本語 in the upper box and 語本日 in the lower, read from the clipboard, and the caret
# rectangles the input method is told (where the candidate list opens), watched on IBus's bus.
# From Qt 6.8 the toolkit reaches the shell's IBus through text-input-v3 and the rectangles lie
# by the caret on the screen; Qt 6.4 has no text-input-v3 and types through its IBus plugin,
# which the program chooses, and tells the caret's place in the window alone.
#   gnome_ibus_test.sh PROGRAM DESK_PROGRAM QT_VERSION
PROGRAM=$1 DESK=$2 QT_VERSION=$3
command -v gnome-shell >/dev/null || {
    echo "skipped: gnome-shell is not installed"
    exit 77
}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../session.sh"
WORD=nihongo CONVERTED=日本語 MIRRORED=語本日
IBUS_START_S=60 # the shell starts its IBus once it is up; Anthy's first focus starts Python
UPPER=(120 40)  # a point of the upper box, window-relative

# Anthy the one input source; Anthy's own first input mode is Latin (3), here hiragana (0).
# shellcheck disable=SC2034 # read by desktops.sh
GNOME_SETTINGS="[org/gnome/desktop/input-sources]
sources=[('ibus', 'anthy')]

[org/freedesktop/ibus/engine/anthy/common]
input-mode=0"
session_start gnome --name gnome-japanese
session_run_desk "$DESK" --full-screen

# The shell's IBus writes its address where the session's home keeps it.
ibus_address() {
    local file
    for file in "$SESSION_HOME"/.config/ibus/bus/*; do
        [ -f "$file" ] && sed -n 's/^IBUS_ADDRESS=//p' "$file" | grep .
    done
}
deadline=$((SECONDS + IBUS_START_S))
until ibus_address >/dev/null || [ $SECONDS -ge $deadline ]; do sleep 0.2; done
ibus_address >/dev/null ||
    fail "GNOME Shell started no IBus: $(tail -n 20 "$SESSION_DIR/gnome-shell.log")"
install -m 755 -d "$SESSION_DIR/im"
install -m 644 "$HERE/ibus_watch.py" "$SESSION_DIR/im/"
WATCH_LOG=$SESSION_DIR/im/watch.log
install -m 644 -o "$(session_user)" /dev/null "$WATCH_LOG"
coproc WATCH { session_exec IBUS_ADDRESS="$(ibus_address)" PYTHONDONTWRITEBYTECODE=1 \
    python3 "$SESSION_DIR/im/ibus_watch.py" "$WATCH_LOG"; }
session_track $!
if ! read -r -t "$IBUS_START_S" ready <&"${WATCH[0]}" || [ "$ready" != ready ]; then
    fail "the shell's IBus bus could not be watched"
fi

session_run_program XDG_CURRENT_DESKTOP=GNOME WAYLAND_DEBUG=1 "$PROGRAM"
activate
locate
wclick "${UPPER[@]}"
watched() { grep -c "$1" "$WATCH_LOG" || true; }
engine_focused() { [ "$(watched '"engine": "focused"')" -gt 0 ]; }
wait_started "$APP_PID" engine_focused || fail "Anthy never took the focus of the upper box"
before=$(watched cursor)
type_text "$WORD"
keys space
keys Return
sleep 1
told=$({ grep cursor "$WATCH_LOG" || true; } | sed -n "$((before + 1)),\$p")

set_clipboard "$EMPTY_MARK"
wclick "${UPPER[@]}"
keys ctrl+a ctrl+c
expect_eq "$(copied)" "$CONVERTED" "$WORD, converted and committed, reads $CONVERTED in the upper box"
expect_eq "$(output_text)" "$MIRRORED" "and the lower box reads $MIRRORED"

# The caret rectangles told while the word was typed, converted and committed, in the screen's
# pixels: their middles lie in the upper box, and the last, after the commit, right of the
# leftmost, where the word began.
rectangles=$(printf "%s" "$told" | python3 -c '
import json, sys
print(" ".join("%d,%d,%d,%d" % tuple(json.loads(line)["cursor"]) for line in sys.stdin if line.strip()))')
box="$((WIN_X + INPUT_BOX[0])) $((WIN_Y + INPUT_BOX[1])) ${INPUT_BOX[2]} ${INPUT_BOX[3]}"
by_caret=$(python3 -c '
import sys
x0, y0, w, h = map(int, sys.argv[1].split())
rects = [tuple(map(int, r.split(","))) for r in sys.argv[2].split()]
inside = all(x0 <= x + rw // 2 < x0 + w and y0 <= y + rh // 2 < y0 + h for x, y, rw, rh in rects)
print("yes" if rects and inside and rects[-1][0] > min(r[0] for r in rects) else "no")' "$box" "$rectangles")
echo "window at $WIN_X,$WIN_Y, upper box $box; caret rectangles told: ${rectangles:-none}"
if [ "$(printf '%s\n' "$QT_VERSION" 6.8 | sort -V | head -n 1)" = 6.8 ]; then
    [ "$(program_events zwp_text_input_v3 enter)" -gt 0 ] ||
        fail "the program did not type through the desktop's text-input-v3"
    pass "the program types through the desktop's text-input-v3"
    expect_eq "$by_caret" yes "the input method is told the caret's place on the screen, in the upper box"
else
    echo "note: Qt $QT_VERSION types through its IBus plugin, which tells the caret's place" \
        "in the window, not on the screen (by the caret: $by_caret)"
fi
