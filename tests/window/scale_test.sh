#!/usr/bin/env bash
# With a factor for the screen, as Plasma writes one for a screen scaled on its own, the window
# grows by that factor as it does with Qt's overall factor, and the button pictures stay whole.
#   scale_test.sh PROGRAM DPI QT_SCREEN_SCALE_FACTORS=F|QT_SCALE_FACTOR=F
source "$(dirname "$0")/../session.sh"
PROGRAM=$1
SETTING=$3
FACTOR=${SETTING#*=}
session_start x11 --dpi "$2"
session_run_program "$SETTING" "$PROGRAM"

# Laid out in pixels at the screen's density, halves to even, then drawn FACTOR times larger,
# halves up as Qt scales a size.
read -r W H <<<"$(python3 -c "
import math
up = lambda v: math.floor(v * $FACTOR + 0.5)
print(up(round(4035 * $DPI / 1440)), up(round(1590 * $DPI / 1440)))")"
read -r -a g <<<"$(geometry)"
expect_eq "${g[2]}x${g[3]}" "${W}x${H}" "the window's size at $DPI dpi with $SETTING"

screenshot
expect_whole_buttons "$DPI" "$FACTOR"
keep_screenshot "scale-$DPI-${SETTING%%=*}-$FACTOR"
