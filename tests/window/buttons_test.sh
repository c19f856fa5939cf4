#!/usr/bin/env bash
# The picture buttons: sunken while held, raised again at the release, which minimises or closes.
source "$(dirname "$0")/../session.sh"
PROGRAM=$1
session_start x11
session_run_program "$PROGRAM"

MIN_X=201 CLOSE_X=219 BUTTON_Y=10
RAISED_CORNER="255,255,255" SUNKEN_CORNER="0,0,0"

# corner BUTTON_X: the top-left pixel of a button, white when raised and black when sunken.
corner() {
    screenshot
    wpixel "$1" "$BUTTON_Y"
}

expect_eq "$(corner $MIN_X)" "$RAISED_CORNER" "the minimise button starts raised"
wmove $((MIN_X + 8)) $((BUTTON_Y + 7))
xdotool mousedown 1
sleep 0.3
expect_eq "$(corner $MIN_X)" "$SUNKEN_CORNER" "the minimise button shows sunken while held"
keep_screenshot "min-held"
wmove 120 95
sleep 0.2
expect_eq "$(corner $MIN_X)" "$SUNKEN_CORNER" "moving off a held button leaves it sunken"
xdotool mouseup 1
wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Iconic" ||
    fail "releasing the minimise button did not minimise the window"
pass "releasing the minimise button minimises the window, even off the button"

xdotool windowactivate "$WIN"
wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Normal" || fail "the window did not come back"
sleep 0.5
expect_eq "$(corner $MIN_X)" "$RAISED_CORNER" "restored, the minimise button is raised"
colour=$(wpixel 20 53)
IFS=, read -r r g b <<<"$colour"
[ "$b" -gt "$r" ] || fail "restored, the skin is painted: got $colour"
pass "restored, the skin is painted"

# Chords are one press each: the button minimises once, at the last release, and comes back
# raised; a later click still minimises.   chord NAME BUTTONS...: presses them in order, then
# lets them go in the same order.
chord() {
    local name=$1 b
    shift
    wmove $((MIN_X + 8)) $((BUTTON_Y + 7))
    for b in "$@"; do
        xdotool mousedown "$b"
        sleep 0.15
    done
    for b in "$@"; do
        expect_eq "$(xprop -id "$WIN" WM_STATE | grep -c Iconic || true)" 0 "$name: no minimise before the last release"
        xdotool mouseup "$b"
        sleep 0.15
    done
    wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Iconic" || fail "$name did not minimise the window"
    xdotool windowactivate "$WIN"
    wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Normal" || fail "the window did not come back"
    sleep 0.5
    expect_eq "$(corner $MIN_X)" "$RAISED_CORNER" "$name: restored, the minimise button is raised"
}
chord "left held, right clicked" 1 3
keep_screenshot "min-after-chord"
chord "left held, middle clicked" 1 2
chord "right held, left clicked" 3 1
wclick $((MIN_X + 8)) $((BUTTON_Y + 7))
wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Iconic" || fail "a click after the chords did not minimise"
pass "a click after the chords still minimises"
xdotool windowactivate "$WIN"
wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Normal" || fail "the window did not come back"
sleep 0.5
expect_eq "$(corner $MIN_X)" "$RAISED_CORNER" "restored after the click, the minimise button is raised"

wmove $((CLOSE_X + 8)) $((BUTTON_Y + 7))
xdotool mousedown 3
sleep 0.3
expect_eq "$(corner $CLOSE_X)" "$SUNKEN_CORNER" "the close button shows sunken while held"
xdotool mouseup 3
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "a right click on the close button did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "a right click on the close button ends the program with status 0"

session_run_program "$PROGRAM"
wmove $((CLOSE_X + 8)) $((BUTTON_Y + 7))
xdotool mousedown 1
sleep 0.15
xdotool mousedown 3
sleep 0.15
xdotool mouseup 3
sleep 0.3
app_running || fail "a chord on the close button ended the program before its last release"
pass "a chord on the close button waits for its last release"
expect_eq "$(corner $CLOSE_X)" "$SUNKEN_CORNER" "the close button stays sunken while a chord holds it"
xdotool mouseup 1
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "a chord on the close button did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "a chord on the close button ends the program with status 0"
