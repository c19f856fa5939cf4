#!/usr/bin/env bash
# The outline when the output is turned to scale 2 under the running program: still exactly the
# one its design gives, each pixel of it now two by two, and nothing cut off.
#   scale_test.sh native|x11 PROGRAM DESK_PROGRAM
command -v sway >/dev/null || {
    echo "skipped: sway is not installed"
    exit 77
}
source "$(dirname "$0")/../session.sh"
MODE=$1 PROGRAM=$2 DESK=$3

session_start sway --name "wayland-$MODE-scale2"
session_run_desk "$DESK"
session_run_program --mode "$MODE" "$PROGRAM"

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

# A press lands on the control whose picture is under it, to the screen's own pixel: the second
# column of screen pixels of a window pixel belongs to that pixel, not to the next one.
# press_late_half X Y: the pointer to the last screen pixel of window pixel X, Y, pressed there.
press_late_half() {
    POINTER_X=$(((WIN_X + $1) * SCALE + SCALE - 1)) POINTER_Y=$(((WIN_Y + $2) * SCALE + SCALE - 1))
    session_pointer 0 $((POINTER_X - 1)) "$POINTER_Y"
    sleep 0.05
    session_pointer 0 "$POINTER_X" "$POINTER_Y"
    sleep 0.05
    press 1
}
MIN_X=201 CLOSE_X=219 BUTTON_Y=10 BUTTON_W=16
# Centred, the window may sit half a layout pixel off the grid; the rows want it on a whole one.
session_as swaymsg "[pid=$APP_PID] move position 100 100" >/dev/null
sleep 0.5
locate
for edge in "$((MIN_X - 1)) $MIN_X the stone just before Minimise" \
    "$((CLOSE_X - 1)) $CLOSE_X the stone just before Close"; do
    read -r x picture_x what <<<"$edge"
    before=$(geometry)
    press_late_half "$x" 17
    sleep 0.3
    screenshot
    expect_eq "$(wpixel "$picture_x" "$BUTTON_Y")" "255,255,255" \
        "a press on $what leaves the button raised"
    release
    app_running || fail "a press on $what ended the program"
    expect_eq "$(geometry)" "$before" "a press on $what moves nothing"
done
press_late_half $((MIN_X + BUTTON_W - 1)) 17
expect_pixel "$MIN_X" "$BUTTON_Y" "0,0,0" "a press on Minimise's last column shows it sunken"
release
sleep 0.5
app_running || fail "the program ended after minimise"
# sway has no minimised state; a compositor that has one is asked for the window back.
if ! locate || [ -z "$WIN_X" ]; then
    session_as swaymsg "[pid=$APP_PID] focus" >/dev/null
    sleep 0.3
    locate
fi

pointer_at $((219 + 8)) 17
press 1
release
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "the close button did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "the close button ends the program with status 0 at scale 2"
