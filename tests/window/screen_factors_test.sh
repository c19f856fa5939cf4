#!/usr/bin/env bash
# With a factor for each screen, as Plasma writes them for screens scaled on their own, the
# window opens at the primary screen's factor and keeps it on a screen of another factor: moved
# there, it is as large as before and its button pictures are whole. Qt's overall factor, when
# given, multiplies both.
#   screen_factors_test.sh PROGRAM PRIMARY_FACTOR OTHER_FACTOR [OVERALL_FACTOR]
source "$(dirname "$0")/../session.sh"
PROGRAM=$1 PRIMARY=$2 OTHER=$3 OVERALL=${4:-1}
DPI=96
for tool in Xorg xrandr; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
session_start xorg
# Two monitors side by side, 1280 by 1024 at 96 dots an inch, the left one primary.
xrandr --setmonitor "*left" 1280/339x1024/271+0+0 DUMMY0 >/dev/null
xrandr --setmonitor right 1280/339x1024/271+1280+0 none >/dev/null
session_run_program "QT_SCREEN_SCALE_FACTORS=left=$PRIMARY;right=$OTHER" "QT_SCALE_FACTOR=$OVERALL" \
    "$PROGRAM"

# Laid out in pixels at 96 dpi, then drawn PRIMARY times OVERALL larger, halves up as Qt scales
# a size.
FACTOR=$(python3 -c "print($PRIMARY * $OVERALL)")
read -r W H <<<"$(python3 -c "
import math
print(math.floor(269 * $FACTOR + 0.5), math.floor(106 * $FACTOR + 0.5))")"
read -r -a g <<<"$(geometry)"
expect_eq "${g[2]}x${g[3]}" "${W}x${H}" "on the primary screen the window is drawn at its factor"
screenshot
expect_whole_buttons "$DPI" "$FACTOR"

xdotool windowmove --sync "$WIN" 1600 300
sleep 1
read -r -a g <<<"$(geometry)"
expect_eq "${g[0]},${g[1]}" "1600,300" "the window moved onto the other screen"
expect_eq "${g[2]}x${g[3]}" "${W}x${H}" "on the other screen the window keeps its size"
screenshot
expect_whole_buttons "$DPI" "$FACTOR"
keep_screenshot "screen-factors-$PRIMARY-$OTHER-$OVERALL"
