#!/usr/bin/env bash
# The window on an output at a fractional scale (1.25, 1.5), run natively under sway: its size on
# the output, its outline, its input region and its button pictures, and whether the user sees it
# sharp or blurred (fractional.sh).
#   fractional_test.sh SCALE PROGRAM DESK_PROGRAM
# QT_VERSION is the toolkit's version the program is built with.
command -v sway >/dev/null || {
    echo "skipped: sway is not installed"
    exit 77
}
source "$(dirname "$0")/../session.sh"
source "$(dirname "$0")/fractional.sh"
SCALE=$1 PROGRAM=$2 DESK=$3

session_start sway --name "wayland-native-scale$SCALE" --scale "$SCALE"
session_run_desk "$DESK"
session_run_program WAYLAND_DEBUG=1 "$PROGRAM"
session_as swaymsg "[pid=$APP_PID] move position $PLACE $PLACE" >/dev/null
sleep 1
locate
expect_eq "$WIN_X $WIN_Y ${WIN_W}x$WIN_H" "$PLACE $PLACE ${DESIGN_SIZE[0]}x${DESIGN_SIZE[1]}" \
    "the window keeps its size in layout pixels"
fractional_box
expect_fractional_drawing
expect_fractional_input_region

# The pointer away to the output's corner; a motion first, as an event to where the pointer
# already is moves nothing.
session_pointer 0 5 5
park_pointer
screenshot
keep_screenshot "wayland-native-scale$SCALE"
expect_fractional_picture
