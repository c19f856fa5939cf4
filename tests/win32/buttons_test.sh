#!/usr/bin/env bash
# The Windows program under Wine: a chord on Minimise minimises once and leaves the button raised,
# and a right-button drag on the stone moves the window by the pointer's travel, a left click on
# the way included, ends at the right release, and leaves later left clicks alone.
#   buttons_test.sh GLIMMOX_EXE openbox|none
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
source "$ROOT/tests/session.sh"
PROGRAM=$(readlink -f "$1")
WM=$2


# Design pixels at 96 dpi, window-relative.
MIN_X=209 MIN_Y=17
MIN_BOX="16x14+201+10"
STONE_X=20 STONE_Y=53

session_start x11 --wine wine-xvfb --wm "$WM"
"$ROOT/tools/wine-run" cmd.exe /c rem >/dev/null 2>&1 || fail "wine did not start"
session_run_program "$PROGRAM"
SESSION_PROGRAM_STEPS=100

# wregion WxH+X+Y: a fingerprint of that window-relative part of the last screenshot.
wregion() {
    local g size=${1%%+*} offset=${1#*+}
    read -r -a g <<<"$(geometry)"
    convert "$SHOT" -crop "${size}+$((g[0] + ${offset%+*}))+$((g[1] + ${offset#*+}))" txt:- | md5sum
}

place() {
    local g
    read -r -a g <<<"$(geometry)"
    echo "${g[0]},${g[1]}"
}

# offset FROM TO: how far the window went, as "DX,DY".
offset() {
    local ax ay bx by
    IFS=, read -r ax ay <<<"$1"
    IFS=, read -r bx by <<<"$2"
    echo "$((bx - ax)),$((by - ay))"
}

# A right-button drag on the stone: the window follows the right button and stops at its release.
before=$(place)
wmove $STONE_X $STONE_Y
xdotool mousedown 3
sleep 0.2
for step in 1 2 3 4; do
    xdotool mousemove_relative --sync 15 10
    sleep 0.1
done
sleep 0.2
xdotool mouseup 3
sleep 0.5
expect_eq "$(offset "$before" "$(place)")" "60,40" "a right-button drag moves the window by the travel"
before=$(place)
xdotool mousemove_relative --sync 30 30
sleep 0.5
expect_eq "$(place)" "$before" "the window stays put once the right button is up"

wmove $STONE_X $STONE_Y
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
sleep 0.3
xdotool mousemove_relative --sync -- 40 -30
sleep 0.5
expect_eq "$(place)" "$before" "a left click on the stone after the drag does not move the window"
screenshot
keep_screenshot "win32-after-right-drag-$WM"

# A left click while the right button drags is the drag's: the window follows the right button
# the whole way, and stops at its release.
before=$(place)
wmove $STONE_X $STONE_Y
xdotool mousedown 3
sleep 0.2
for step in 1 2 3 4; do
    xdotool mousemove_relative --sync 15 10
    sleep 0.1
    if [ "$step" = 2 ]; then
        xdotool mousedown 1
        sleep 0.1
        xdotool mouseup 1
        sleep 0.1
    fi
done
sleep 0.2
xdotool mouseup 3
sleep 0.5
expect_eq "$(offset "$before" "$(place)")" "60,40" \
    "a right-button drag with a left click on the way moves the window by the whole travel"
before=$(place)
xdotool mousemove_relative --sync 30 30
sleep 0.5
expect_eq "$(place)" "$before" "the window stays put once the right button is up after a chord"

# A middle-button drag ends at the middle release likewise.
before=$(place)
wmove $STONE_X $STONE_Y
xdotool mousedown 2
sleep 0.2
xdotool mousemove_relative --sync -- -20 10
sleep 0.2
xdotool mouseup 2
sleep 0.5
xdotool mousemove_relative --sync 30 30
sleep 0.5
expect_eq "$(offset "$before" "$(place)")" "-20,10" "a middle-button drag moves the window by the travel and ends at its release"

[ "$WM" = openbox ] || exit 0

# Left held on Minimise, a right click, then the left release: one minimise, and once restored
# the button shows its raised picture and a later click minimises again.
screenshot
raised=$(wregion $MIN_BOX)
wmove $MIN_X $MIN_Y
xdotool mousedown 1
sleep 0.2
xdotool mousedown 3
sleep 0.1
xdotool mouseup 3
sleep 0.2
app_running || fail "the program ended on a chord"
xdotool mouseup 1
wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Iconic" || fail "the chord did not minimise the window"
pass "a chord on Minimise minimises the window"
xdotool windowactivate "$WIN"
wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Normal" || fail "the window did not come back"
sleep 0.5
screenshot
keep_screenshot "win32-after-chord"
expect_eq "$(wregion $MIN_BOX)" "$raised" "restored after a chord, Minimise shows its raised picture"
wclick $MIN_X $MIN_Y
wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Iconic" || fail "a later click did not minimise"
pass "a later click on Minimise minimises the window again"
