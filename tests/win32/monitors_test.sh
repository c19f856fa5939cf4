#!/usr/bin/env bash
# The Windows program under Wine with two monitors, each a RandR output of a real X server: Windows
# puts the primary monitor at the origin, and Wine maps that back to wherever the primary output
# sits, so the window opens centred across the primary output, a third of the way down it.
#   monitors_test.sh GLIMMOX_EXE
# Needs Xorg with the dummy video driver, openbox, the X tools and wine64.
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
source "$ROOT/tests/session.sh"
PROGRAM=$(readlink -f "$1")

# Layouts as MODE+X+Y of the primary output, then of the other one; modes the dummy driver knows.
LAYOUTS=(
    "primary at the origin, a second to its right|1280x1024+0+0 1280x1024+1280+0"
    "primary right of a wider second|1280x1024+1600+0 1600x1200+0+0"
    "primary below a wider second|1280x1024+0+1080 1920x1080+0+0"
    "primary below and right of a second|1280x1024+1280+1024 1280x1024+0+0"
    "primary smaller than its neighbour, lower down|1024x768+1920+312 1920x1080+0+0"
)

# A prefix of this test's own: Wine keeps what it learnt of a display's monitors in its prefix.
session_start xorg --wine wine-xorg
"$ROOT/tools/wine-run" cmd.exe /c rem >/dev/null 2>&1 || fail "wine did not start"
# Wine reads the monitors when its server starts, and a server that saw them change under it
# shows no window: each layout gets a server of its own.
session_stop_wine

# set_outputs PRIMARY OTHER: the server's first two outputs on, each at MODE+X+Y.
set_outputs() {
    local primary other
    IFS=+ read -r -a primary <<<"$1"
    IFS=+ read -r -a other <<<"$2"
    xrandr --addmode DUMMY1 "${primary[0]}" 2>/dev/null || true
    xrandr --output DUMMY1 --mode "${primary[0]}" --pos "${primary[1]}x${primary[2]}" --primary \
        --output DUMMY0 --mode "${other[0]}" --pos "${other[1]}x${other[2]}"
    # Wine shows no window until a client has had the server probe its outputs after the change;
    # a plain query of xrandr's does. It also tells when the server shows the layout.
    wait_for monitors_are "$1" "$2" || fail "the X server did not take the layout $1 $2"
}

# monitors_are PRIMARY OTHER: the server lists exactly these two monitors, the first as primary.
monitors_are() {
    local listed
    listed=$(xrandr --listmonitors | sed -n 's|^ *[0-9]*: +\(\*\?\)[^ ]* \([0-9]*\)/[0-9]*x\([0-9]*\)/[0-9]*\(+[0-9]*+[0-9]*\) .*|\1\2x\3\4|p' |
        sort | tr '\n' ' ')
    [ "$listed" = "$(printf '%s\n' "*$1" "$2" | sort | tr '\n' ' ')" ]
}

# The place worked out in twips on the primary monitor, then moved by the monitor's own place.
# The window is 4035 by 1590 twips, 15 twips a pixel at 96 dpi; twips to pixels round half to even.
expected_place() {
    python3 -c "
import re
w, h, x, y = map(int, re.split('[x+]', '$1'))
print('%d,%d' % (x + round((w * 15 - 4035) // 2 / 15), y + round((h * 15 - 1590) // 3 / 15)))"
}

# Wine's first start in a prefix takes a while.
SESSION_PROGRAM_STEPS=600
# Now and then a Wine that starts just after the monitors change finds none of them, and answers
# every program with its stand-in screen: one 1024 by 768 monitor at the origin. The program then
# opens where it belongs on that screen. That is Wine's view of the layout, not the program's
# placement, so such a start is tried again with a new server; any other place is the answer.
STAND_IN_PLACE=$(expected_place 1024x768+0+0)
ATTEMPTS=3

# open_and_close: starts the program, sets PLACE to where its window opened, and ends it all.
open_and_close() {
    session_run_program "$PROGRAM"
    read -r -a g <<<"$(geometry)"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    session_stop_wine
    PLACE="${g[0]},${g[1]}"
}

for layout in "${LAYOUTS[@]}"; do
    name=${layout%%|*}
    read -r -a outputs <<<"${layout#*|}"
    set_outputs "${outputs[@]}"
    want=$(expected_place "${outputs[0]}")
    for ((attempt = 1; attempt <= ATTEMPTS; attempt++)); do
        open_and_close
        [ "$PLACE" = "$STAND_IN_PLACE" ] && [ "$want" != "$PLACE" ] || break
        echo "note: $name: Wine saw no monitors (attempt $attempt of $ATTEMPTS)"
    done
    expect_eq "$PLACE" "$want" "$name: the window's place"
done
