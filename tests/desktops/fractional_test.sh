#!/usr/bin/env bash
# The window run natively under a desktop whose output is at a fractional scale (1.25, 1.5), with
# the checks of the same under sway (fractional.sh). What the user sees, measured:
#   KWin 6.3 with Qt 6.8 (Debian 13)  sharp: the buffer at the output's pixels, 336x133 at 1.25
#                                     and 404x159 at 1.5, through wp_fractional_scale_v1
#   KWin 5.27 with Qt 6.4 (Debian 12) blurred: KWin offers the protocol, Qt 6.4 draws at scale 2
#                                     and KWin shrinks it
#   fractional_test.sh kwin SCALE PROGRAM DESK_PROGRAM
# QT_VERSION is the toolkit's version the program is built with.
DESKTOP=$1 OUTPUT_SCALE=$2 PROGRAM=$3 DESK=$4
command -v kwin_wayland >/dev/null || {
    echo "skipped: kwin_wayland is not installed"
    exit 77
}
source "$(dirname "$0")/../session.sh"
source "$(dirname "$0")/../wayland/fractional.sh"

session_start "$DESKTOP" --name "$DESKTOP-native-scale$OUTPUT_SCALE" --scale "$OUTPUT_SCALE" # sets SCALE
session_run_desk "$DESK" --full-screen
session_run_program WAYLAND_DEBUG=1 "$PROGRAM"
activate
[ "$(session_drive place "$PLACE" "$PLACE" Glimmox)" != none ] || fail "the window could not be placed"
sleep 1
locate
# KWin 6 gives the window the layout size of its buffer's whole output pixels (268.8x106.4 at
# 1.25): its box on the output is the one to compare.
box=$(python3 -c "
import math
edge = lambda v: math.floor(v * $SCALE + 0.5)
left, top = edge($WIN_X), edge($WIN_Y)
print('%dx%d+%d+%d' % (edge($WIN_X + $WIN_W) - left, edge($WIN_Y + $WIN_H) - top, left, top))")
fractional_box
expect_eq "$box" "${WIDTH}x$HEIGHT+$LEFT+$TOP" "the window's box on the output is its design's size at scale $SCALE"
expect_fractional_drawing
expect_fractional_input_region
# KWin 5.27 shrinks a doubled drawing with linear filtering (at 1.25 the Close X's top-right end
# shows as 107,107,107 where sway 1.7 keeps it black).
# shellcheck disable=SC2034 # read by fractional.sh
SHRINK_FILTERED="KWin $("$SESSION_DIR/kwin_wayland" --version 2>/dev/null | sed -n 's/^kwin //p')"

park_pointer
screenshot
keep_screenshot "$DESKTOP-native-scale$SCALE"
expect_fractional_picture
