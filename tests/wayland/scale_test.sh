#!/usr/bin/env bash
# The outline when the output is turned to scale 2 under the running program: still exactly the
# one its design gives, each pixel of it now two by two, and nothing cut off.
#   scale_test.sh native|x11 PROGRAM DESK_PROGRAM
command -v sway >/dev/null || {
    echo "skipped: sway is not installed"
    exit 77
}
source "$(dirname "$0")/wlsession.sh"
MODE=$1 PROGRAM=$2 DESK=$3

start_sway "wayland-$MODE-scale2"
start_desk "$DESK"
start_app "$MODE" "$PROGRAM"

session_as swaymsg output HEADLESS-1 scale 2 >/dev/null
SCALE=2
# The output is now 640 by 512 layout pixels; a user brings the window back into view.
session_as swaymsg "[pid=$APP_PID] move position center" >/dev/null
sleep 1
locate
expect_eq "${WIN_W}x$WIN_H" 269x106 "the window keeps its size in layout pixels"

park_pointer
screenshot
keep_screenshot "wayland-$MODE-scale2"
window_shot "$SESSION_DIR/window.png"
outline_of "$SESSION_DIR/window.png" "$SESSION_DIR/outline.png"
expect_design_outline "$SESSION_DIR/outline.png" "at scale 2 the outline is its design's, doubled" 2
for point in "2 2" "2 103" "266 2" "266 103" "250 12" "60 4"; do
    read -r px py <<<"$point"
    expect_eq "$(wpixel "$px" "$py")" "$ROOT_RGB" "desktop beneath at $point"
done
# The tab and its buttons are whole: both raised pictures and the stone around them.
for button_x in 201 219; do
    expect_eq "$(wpixel "$button_x" 10)" "255,255,255" "the button at $button_x is whole at scale 2"
done
for point in "20 53" "135 97" "250 53" "198 12" "236 20"; do
    read -r px py <<<"$point"
    colour=$(wpixel "$px" "$py")
    IFS=, read -r r gr b <<<"$colour"
    [ "$colour" != "$ROOT_RGB" ] && [ "$b" -gt "$r" ] || fail "the stone skin at $point: got $colour"
    pass "stone skin at $point"
done

pointer_at $((219 + 8)) 17
press 1
release
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "the close button did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "the close button ends the program with status 0 at scale 2"
