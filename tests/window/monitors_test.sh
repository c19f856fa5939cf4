#!/usr/bin/env bash
# With several monitors the window opens on the primary one, wherever it sits in the desktop:
# centred across it and a third of the way down it, to the pixel, whatever a panel reserves; and
# it drags at Qt's scale there.
#   monitors_test.sh PROGRAM
source "$(dirname "$0")/../session.sh"
PROGRAM=$1
for tool in Xorg xrandr; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
session_start xorg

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

# check_layout NAME GEOMETRY...: the window's place on that layout, and its skin painted there.
check_layout() {
    local name=$1 g colour r gr b
    shift
    set_monitors "$@"
    session_run_program "$PROGRAM"
    read -r -a g <<<"$(geometry)"
    expect_eq "${g[0]},${g[1]}" "$(expected_place "$1")" "$name: the window's place"
    # The window's part of the screen only: the whole of it is slow to take and read.
    import -window root -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage "$SHOT"
    expect_eq "$(pixel 2 2)" "$ROOT_RGB" "$name: the desktop shows outside the outline"
    colour=$(pixel 20 53)
    IFS=, read -r r gr b <<<"$colour"
    [ "$colour" != "$ROOT_RGB" ] && [ "$b" -gt "$r" ] || fail "$name: the stone skin: got $colour"
    pass "$name: the skin is painted there"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
}

for layout in "${LAYOUTS[@]}"; do
    read -r -a geometries <<<"${layout#*|}"
    check_layout "${layout%%|*}" "${geometries[@]}"
done

# A panel along the top of the desktop that reserves its strip, as a desktop's panel does: the
# window manager leaves it out of the work area, and the window is still placed on the whole
# monitor, not on what the panel leaves of it.
PANEL_HEIGHT=48
xmessage -name glimmox-panel -geometry "${SESSION_XORG_SCREEN%x*}x$PANEL_HEIGHT+0+0" -buttons '' \
    panel >"$WORK/panel.log" 2>&1 &
session_track $!
wait_for sh -c "xdotool search --classname '^glimmox-panel$' >/dev/null" ||
    fail "the panel did not appear: $(cat "$WORK/panel.log")"
panel=$(xdotool search --classname '^glimmox-panel$' | head -n 1)
xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, $PANEL_HEIGHT, 0"
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL \
    "0, 0, $PANEL_HEIGHT, 0, 0, 0, 0, 0, 0, $((${SESSION_XORG_SCREEN%x*} - 1)), 0, 0"
wait_for sh -c "xprop -root _NET_WORKAREA | grep -q '= 0, $PANEL_HEIGHT,'" ||
    fail "the window manager did not leave the panel out of the work area: $(xprop -root _NET_WORKAREA)"
# The toolkit takes the work area for a screen's available part only where there is one screen.
check_layout "a panel along the top of one monitor" 1280x1024+0+0
check_layout "a panel along the top, primary at the origin" 1280x1024+0+0 1280x1024+1280+0
check_layout "a panel along the top, primary right of a wider second" 960x1024+1600+0 1600x1024+0+0

# A drag at Qt's scale 2 on a primary monitor away from the desktop's origin: Qt scales a press's
# place about its screen's corner, and the window follows the pointer's travel exactly.
set_monitors 1280x1024+1280+1024 1280x1024+0+0
session_run_program QT_SCALE_FACTOR=2 "$PROGRAM"
read -r -a before <<<"$(geometry)"
wmove 40 106
xdotool mousedown 1
sleep 0.2
for step in 1 2 3 4; do
    xdotool mousemove_relative -- 15 10
    sleep 0.1
done
sleep 0.2
xdotool mouseup 1
sleep 0.3
read -r -a after <<<"$(geometry)"
expect_eq "$((after[0] - before[0])),$((after[1] - before[1]))" "60,40" \
    "at scale 2 on a primary away from the origin, a drag moves the window by the pointer's travel"
