#!/usr/bin/env bash
# Two outputs side by side, the left one at scale 1 and the right one at scale 2: the window opens
# on the left one, is dragged onto the right one and back, and on each its outline is exactly the
# one its design gives (doubled at scale 2) with nothing drawn outside it, and it still types and
# closes.
#   outputs_test.sh native|x11 PROGRAM DESK_PROGRAM
command -v sway >/dev/null || {
    echo "skipped: sway is not installed"
    exit 77
}
source "$(dirname "$0")/../session.sh"
MODE=$1 PROGRAM=$2 DESK=$3
LEFT=HEADLESS-1
GRAB=(20 53) # a point on the stone, window-relative

session_start sway --name "wayland-$MODE-outputs"
session_sway_output 1280 0 2
RIGHT=$SESSION_OUTPUT

# The output looked at and pointed on: its name, its left edge in the layout and its scale. The
# window's place (WIN_X, WIN_Y) is taken relative to it, as are the screenshots.
on_output() {
    OUTPUT=$1 OUTPUT_X=$2 SCALE=$3
    session_pointer_output "$OUTPUT"
}
on_left() { on_output "$LEFT" 0 1; }
on_right() { on_output "$RIGHT" 1280 2; }
locate() {
    read -r WIN_X WIN_Y WIN_W WIN_H WIN_SHELL <<<"$(tree_window Glimmox)"
    [ -z "$WIN_X" ] || WIN_X=$((WIN_X - OUTPUT_X))
}
screenshot() {
    session_as grim -o "$OUTPUT" - >"$SHOT"
}

on_left
session_run_desk "$DESK"
session_run_program --mode "$MODE" "$PROGRAM"
expect_eq "${WIN_W}x$WIN_H" 269x106 "the window's size"

# drag_onto right|left X Y: a press on the stone, the pointer travels onto the other output through
# that output's own pointer until the point pressed is at X, Y of it (logical), and the release.
drag_onto() {
    local from_x=$OUTPUT_X from_scale=$SCALE from=$OUTPUT
    pointer_at "${GRAB[@]}"
    press 1
    local held_x=$POINTER_X held_y=$POINTER_Y step to_x to_y
    "on_$1"
    to_x=$(($2 * SCALE)) to_y=$(($3 * SCALE))
    for step in 1 2 3 4; do
        session_pointer 0 $((to_x * step / 4)) $((to_y * step / 4))
        sleep 0.1
    done
    sleep 0.2
    # The button was pressed through the first output's pointer: it is released there, where that
    # pointer last was, which leaves the cursor where it is.
    on_output "$from" "$from_x" "$from_scale"
    POINTER_X=$held_x POINTER_Y=$held_y
    release
    "on_$1"
    sleep 0.2
    locate
}

# look WHAT: the outline against its design at the output's scale, nothing drawn on the output
# outside the window's box, and the skin inside, with the pointer parked on the other output.
look() {
    local here=$OUTPUT here_x=$OUTPUT_X here_scale=$SCALE
    if [ "$OUTPUT" = "$LEFT" ]; then on_right; else on_left; fi
    # Away from the edge, where the cursor's picture would reach over onto this output.
    session_pointer 0 200 200
    on_output "$here" "$here_x" "$here_scale"
    sleep 0.3
    screenshot
    keep_screenshot "wayland-$MODE-outputs-${1// /-}"
    window_shot "$SESSION_DIR/window.png"
    outline_of "$SESSION_DIR/window.png" "$SESSION_DIR/outline.png"
    expect_design_outline "$SESSION_DIR/outline.png" \
        "$1: the outline is its design's, at scale $SCALE" "$SCALE"
    local box
    box="$((WIN_X * SCALE)),$((WIN_Y * SCALE))"
    box+=" $(((WIN_X + WIN_W) * SCALE - 1)),$(((WIN_Y + WIN_H) * SCALE - 1))"
    expect_eq "$(convert "$SHOT" -fill "$SESSION_COLOUR" -draw "rectangle $box" -unique-colors \
        -format '%w' info:)" 1 "$1: nothing is drawn on the output outside the window's box"
    local point colour r g b
    for point in "2 2" "2 103" "266 2" "266 103" "250 12" "60 4"; do
        read -r px py <<<"$point"
        expect_eq "$(wpixel "$px" "$py")" "$ROOT_RGB" "$1: desktop beneath at $point"
    done
    for point in "20 53" "135 97" "250 53" "198 12" "236 20"; do
        read -r px py <<<"$point"
        colour=$(wpixel "$px" "$py")
        IFS=, read -r r g b <<<"$colour"
        [ "$colour" != "$ROOT_RGB" ] && [ "$b" -gt "$r" ] ||
            fail "$1: the stone skin at $point: got $colour"
    done
    pass "$1: the stone skin is painted"
}

# typing WHAT TEXT: typed into the upper box, read back mirrored from the lower one.
typing() {
    wclick 120 40
    keys ctrl+a
    type_text "$2"
    expect_eq "$(output_text)" "$(rev <<<"$2")" "$1: typing is mirrored"
}

look "on the scale-1 output"
typing "on the scale-1 output" 'left'

drag_onto right 300 200
expect_eq "$WIN_X,$WIN_Y" "$((300 - GRAB[0])),$((200 - GRAB[1]))" \
    "dragged onto the scale-2 output, the window is where the pointer took it"
look "on the scale-2 output"
typing "on the scale-2 output" 'right side'

drag_onto left 700 500
expect_eq "$WIN_X,$WIN_Y" "$((700 - GRAB[0])),$((500 - GRAB[1]))" \
    "dragged back onto the scale-1 output, the window is where the pointer took it"
look "back on the scale-1 output"
typing "back on the scale-1 output" 'back again'

pointer_at $((219 + 8)) 17
press 1
release
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "the close button did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "the close button ends the program with status 0"
