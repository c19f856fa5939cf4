#!/usr/bin/env bash
# With several monitors the window opens on the primary one, wherever it sits in the desktop:
# centred across it and a third of the way down it, to the pixel.
#   monitors_test.sh PROGRAM
source "$(dirname "$0")/xsession.sh"
PROGRAM=$1
for tool in Xorg xrandr; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
session_xorg openbox
xsetroot -solid "$ROOT_COLOUR"

# Layouts as WIDTHxHEIGHT+X+Y, the primary monitor first.
LAYOUTS=(
    "primary at the origin, a second to its right|1280x1024+0+0 1280x1024+1280+0"
    "primary right of a wider second|960x1024+1600+0 1600x1024+0+0"
    "primary below a wider second|1280x1024+0+1024 1920x1024+0+0"
    "primary below and right of a second|1280x1024+1280+1024 1280x1024+0+0"
    "primary smaller than its neighbour, lower down|1024x768+0+312 1920x1080+1024+0"
    "primary larger than its neighbour, on its right|1920x1200+1280+0 1280x1024+0+176"
    "primary in the middle of three|1280x1024+1280+0 1280x1024+0+0 1280x1024+2560+0"
)

MONITORS=()
# set_monitors GEOMETRY...: RandR monitors, the first primary; the primary takes over the output
# that is on, so that no monitor of the output's own is left beside them.
set_monitors() {
    local name geometry size i=0
    for name in "${MONITORS[@]}"; do xrandr --delmonitor "$name" >/dev/null; done
    MONITORS=()
    for geometry in "$@"; do
        # With its size in millimetres, at 96 dots an inch.
        size=$(awk -F'[x+]' '{printf "%d/%dx%d/%d+%d+%d", $1, $1 * 254 / 960, $2, $2 * 254 / 960,
            $3, $4}' <<<"$geometry")
        if [ $i -eq 0 ]; then
            xrandr --setmonitor "*screen$i" "$size" DUMMY0 >/dev/null
        else
            xrandr --setmonitor "screen$i" "$size" none >/dev/null
        fi
        MONITORS+=("screen$i")
        i=$((i + 1))
    done
}

# The place worked out in twips on the primary monitor, then moved by the monitor's own place.
# The window is 4035 by 1590 twips, 15 twips a pixel at 96 dpi; twips to pixels round half to even.
expected_place() {
    python3 -c "
import re
w, h, x, y = map(int, re.split('[x+]', '$1'))
print('%d,%d' % (x + round((w * 15 - 4035) // 2 / 15), y + round((h * 15 - 1590) // 3 / 15)))"
}

for layout in "${LAYOUTS[@]}"; do
    name=${layout%%|*}
    read -r -a geometries <<<"${layout#*|}"
    set_monitors "${geometries[@]}"
    start_app "$PROGRAM"
    read -r -a g <<<"$(geometry)"
    expect_eq "${g[0]},${g[1]}" "$(expected_place "${geometries[0]}")" "$name: the window's place"
    # The window's part of the screen only: the whole of it is slow to take and read.
    import -window root -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage "$SHOT"
    expect_eq "$(pixel 2 2)" "$ROOT_RGB" "$name: the desktop shows outside the outline"
    colour=$(pixel 20 53)
    IFS=, read -r r gr b <<<"$colour"
    [ "$colour" != "$ROOT_RGB" ] && [ "$b" -gt "$r" ] || fail "$name: the stone skin: got $colour"
    pass "$name: the skin is painted there"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
done
