#!/usr/bin/env bash
# The window under a full desktop's compositor, native or as an X11 client of its Xwayland: its
# size, nothing drawn outside the outline, the mirror, the drag, a press outside the outline, the
# minimise and restore, and the end.
#   desktop_test.sh kwin|gnome native|x11 PROGRAM DESK_PROGRAM
DESKTOP=$1 MODE=$2 PROGRAM=$3 DESK=$4
case $DESKTOP in
kwin) COMPOSITOR=kwin_wayland ;;
gnome) COMPOSITOR=gnome-shell ;;
esac
command -v "$COMPOSITOR" >/dev/null || {
    echo "skipped: $COMPOSITOR is not installed"
    exit 77
}
source "$(dirname "$0")/../session.sh"

x11_reference "$PROGRAM" "$SESSION_DIR/reference.png"
session_start "$DESKTOP" --name "$DESKTOP-$MODE"
session_run_desk "$DESK" --full-screen
if [ "$MODE" = native ]; then
    session_run_program WAYLAND_DEBUG=1 "$PROGRAM"
else
    session_run_program --mode x11 "$PROGRAM"
fi
# A desktop may keep a new window behind the focused one (GNOME does with an X11 window and the
# full-screen one beneath): the user brings it to the front.
activate
locate
expect_eq "$(x11_client_named Glimmox && echo x11 || echo native)" "$MODE" \
    "the program runs as the kind of client asked for"
expect_eq "${WIN_W}x$WIN_H" 269x106 "the window's size"

# Nothing drawn outside the outline: the desktop's colour all around the window and wherever the
# outline leaves out, each pixel inside as plain X11 shows it.
park_pointer
screenshot
keep_screenshot "$DESKTOP-$MODE"
expect_eq "$(painted_around)" 0 "nothing is painted around the window (no frame, no shadow)"
window_shot "$SESSION_DIR/window.png"
outline_of "$SESSION_DIR/window.png" "$SESSION_DIR/outline.png"
expect_design_outline "$SESSION_DIR/outline.png" \
    "the outline is its design's, pixel for pixel, the desktop showing through outside it"
# The picture to compare with comes from the same program: the desktop's own colour must show
# where the outline leaves out, whatever plain X11 shows there.
for point in "2 2" "2 103" "266 2" "266 103" "250 12" "60 4"; do
    read -r px py <<<"$point"
    expect_eq "$(wpixel "$px" "$py")" "$ROOT_RGB" "desktop beneath at $point"
done
without_input_box "$SESSION_DIR/window.png" "$SESSION_DIR/window-rest.png"
without_input_box "$SESSION_DIR/reference.png" "$SESSION_DIR/reference-rest.png"
expect_eq "$(differing "$SESSION_DIR/window-rest.png" "$SESSION_DIR/reference-rest.png")" 0 \
    "inside the outline every pixel is as on X11, the focused box aside"

# The mirror, and the lower box's click selecting all of it.
type_text 'Hello, World'
expect_eq "$(output_text)" 'dlroW ,olleH' "focus starts in the upper box and typing is mirrored"
expect_eq "$(primary)" 'dlroW ,olleH' "a click on the lower box puts all of it in the primary selection"

# The drag, moved by the compositor by exactly the pointer's travel.
moved_by() { echo "$((WIN_X - before[0])),$((WIN_Y - before[1]))"; }
before=("$WIN_X" "$WIN_Y")
drag 20 53 60 40
expect_eq "$(moved_by)" "60,40" "a drag on the stone moves the window by the pointer's travel"
before=("$WIN_X" "$WIN_Y")
drag 120 40 40 40
expect_eq "$(moved_by)" "0,0" "a drag on the upper box does not move the window"

# A press outside the outline, within the window's box, reaches the window beneath.
presses() { grep -c '^press' "$DESK_LOG" || true; }
desk_before=$(presses)
wclick 250 12
if [ "$MODE" = native ]; then
    expect_eq "$(presses)" $((desk_before + 1)) "a press outside the outline reaches the window beneath"
    program_presses() { program_events wl_pointer button; }
    seen=$(program_presses)
    wclick 2 2
    expect_eq "$(program_presses)" "$seen" "presses outside the outline do not reach the program"
elif x11_shape_takes_input; then
    expect_eq "$(presses)" $((desk_before + 1)) "a press outside the outline reaches the window beneath"
else
    # KWin, and Mutter before 45, take an X11 window's whole box for its input, whatever its
    # shape: the press goes to Xwayland, which finds no X11 window there (as under sway).
    echo "note: $DESKTOP through Xwayland $(Xwayland -version 2>&1 | sed -n "s/.*Xwayland Version \([^ ]*\).*/\1/p") keeps presses" \
        "outside the outline within the window's box; the window beneath does not get them" \
        "(got $(($(presses) - desk_before)))"
fi
# The window beneath came to the front with the press; the user brings the program back.
activate

# Minimise minimises; restored, the window is where it was, painted and answering.
before=("$WIN_X" "$WIN_Y")
wclick $((201 + 8)) 17
wait_for minimised || fail "the minimise button did not minimise the window"
pass "the minimise button minimises the window"
restore
wait_for shown || fail "the window did not come back"
locate
expect_eq "$(moved_by)" "0,0" "restored, the window is where it was"
park_pointer
expect_pixel 20 53 "$(reference_pixel 20 53)" "restored, the stone is painted again"
wclick 120 40
keys ctrl+a
type_text 'after min'
expect_eq "$(output_text)" 'nim retfa' "the window answers after minimise"

# A finger does what the pointer does, through the desktop's own touch input.
park_pointer
# A tap on a box focuses it: the upper box takes the typing, and the lower box, tapped,
# selects all of it as a click does.
tap 120 40
keys ctrl+a
type_text 'by finger'
set_clipboard "$EMPTY_MARK"
tap 120 64
keys ctrl+c
expect_eq "$(copied)" 'regnif yb' "a tap focuses the upper box, and then the lower box, selecting all of it"
if [ "$MODE" = native ]; then
    expect_eq "$(program_events wl_touch down)" 2 \
        "the program gets the taps as touches"
fi

# A tap on Minimise: the pressed picture while the finger is down, minimised on the lift.
touch_down $((201 + 8)) 17
wait_for pressed_picture 201 || fail "Minimise shows no pressed picture under the finger"
pass "Minimise shows its pressed picture while the finger is down"
touch_up
wait_for minimised || fail "a tap on Minimise did not minimise the window"
pass "a tap on Minimise minimises the window"
restore
wait_for shown || fail "the window did not come back"
activate

# A touch on Close that the desktop takes back (KWin's own cancel; under GNOME, the shell's
# three-finger gesture starting): the normal picture returns, the window stays.
# Through Xwayland 22.1 the program is told of no cancel, and the touch ends as if lifted on
# Close: the window would close here, before the close button's own row below.
if [ "$MODE" = native ]; then
    before=("$WIN_X" "$WIN_Y")
    touch_down $((219 + 8)) 17
    wait_for pressed_picture 219 || fail "Close shows no pressed picture under the finger"
    pass "Close shows its pressed picture while the finger is down"
    touch_cancel
    wait_for normal_picture 219 || {
        app_running || fail "the desktop's cancel of a touch on Close ended the program"
        fail "after the desktop's cancel Close still shows its pressed picture"
    }
    pass "after the desktop's cancel Close shows its normal picture"
    app_running || fail "the desktop's cancel of a touch on Close ended the program"
    locate
    expect_eq "$WIN_MINIMISED $(moved_by)" "0 0,0" "after the desktop's cancel the window is still shown where it was"
else
    echo "note: a touch on Close that the desktop cancels is left out: through Xwayland" \
        "$(Xwayland -version 2>&1 | sed -n "s/.*Xwayland Version \([^ ]*\).*/\1/p") it ends as a lift"
fi

# A finger slid off Close before its lift takes the press back: the normal picture returns, and
# the window stays (the mouse's release acts wherever it comes, a finger's does not).
touch_down $((219 + 8)) 17
wait_for pressed_picture 219 || fail "Close shows no pressed picture under the finger"
pass "Close shows its pressed picture while the finger is down"
touch_move 120 95
sleep 0.1
touch_up
wait_for normal_picture 219 || {
    app_running || fail "a finger slid off Close and lifted ended the program"
    fail "after a finger slid off Close and lifted Close still shows its pressed picture"
}
app_running || fail "a finger slid off Close and lifted ended the program"
pass "a finger slid off Close and lifted: Close shows its normal picture, and the window stays"

# A finger drag on the stone moves the window by the finger's travel, and nothing sticks.
finger_moved() { locate && [ "$(moved_by)" = "$1" ]; }
before=("$WIN_X" "$WIN_Y")
finger_drag 20 53 -60 -40
wait_for finger_moved -60,-40 || true
expect_eq "$(moved_by)" "-60,-40" "a finger drag on the stone moves the window by the finger's travel"
before=("$WIN_X" "$WIN_Y")
session_pointer 0 1200 1000
park_pointer
locate
expect_eq "$(moved_by)" "0,0" "after the finger's lift the window follows neither finger nor pointer"

# A tap on Close: the program ends with status 0 (the mouse's click on Close is the window
# tests' own).
tap $((219 + 8)) 17
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "a tap on Close did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "a tap on Close ends the program with status 0"
