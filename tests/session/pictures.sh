# shellcheck shell=bash
# Part of tests/session.sh, which sources it: pictures of the window to compare with, in a
# Wayland session: the window as plain X11 shows it, its outline, and counts of differing pixels.

INPUT_BOX=(34 30 201 21) # left, top, width, height in design pixels

# x11_reference PROGRAM FILE: the window as plain X11 shows it (Xvfb at 96 dpi, no window manager),
# to compare with.
x11_reference() {
    session_x 96 none
    xsetroot -solid "$SESSION_COLOUR"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$SESSION_DIR/no-bus" QT_QPA_PLATFORM=xcb "$1" \
        >"$SESSION_DIR/reference.log" 2>&1 &
    local pid=$! window="" i
    for i in $(seq $SESSION_TIMEOUT_STEPS); do
        window=$(xdotool search --onlyvisible --name '^Glimmox$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no reference window under Xvfb: $(cat "$SESSION_DIR/reference.log")"
    sleep 0.5
    import -window root "$SESSION_DIR/reference-screen.png"
    local g
    read -r -a g <<<"$(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')"
    convert "$SESSION_DIR/reference-screen.png" -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage "$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# outline_of IMAGE MASK: black where the desktop shows, white where the window paints.
outline_of() {
    convert "$1" -alpha off -fill white +opaque "$SESSION_COLOUR" -fill black -opaque "$SESSION_COLOUR" "$2"
}

# expect_design_outline MASK WHAT [SCALE]: the outline in MASK (as outline_of makes it) is, pixel
# for pixel, the one worked out from the window's design at 96 dpi, drawn at the output's SCALE.
expect_design_outline() {
    local wrong
    wrong=$("$OUTLINE_CHECK" "$1" 15 "${3:-1}") || fail "$2: $wrong"
    pass "$2"
}

# differing A B: how many pixels of two pictures of the same size differ.
differing() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# without_input_box IMAGE OUT [SCALE]: the picture with the upper box covered, where the focus
# frame and the blinking text cursor may differ.
without_input_box() {
    local s=${3:-1}
    convert "$1" -fill black -draw "rectangle $((INPUT_BOX[0] * s)),$((INPUT_BOX[1] * s)) \
$(((INPUT_BOX[0] + INPUT_BOX[2]) * s - 1)),$(((INPUT_BOX[1] + INPUT_BOX[3]) * s - 1))" "$2"
}
