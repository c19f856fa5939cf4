#!/usr/bin/env bash
# The window under a real Wayland compositor (headless sway), native or as an X11 client of its
# Xwayland: the outline as its design gives it, the mirror, the picture buttons, the drag with
# every button and the end.
#   window_test.sh native|x11 PROGRAM DESK_PROGRAM
command -v sway >/dev/null || {
    echo "skipped: sway is not installed"
    exit 77
}
source "$(dirname "$0")/../session.sh"
MODE=$1 PROGRAM=$2 DESK=$3

x11_reference "$PROGRAM" "$SESSION_DIR/reference.png"
session_start sway --name "wayland-$MODE"
session_run_desk "$DESK"
if [ "$MODE" = native ]; then
    # The protocol log shows what the program asks of the compositor and which presses reach it.
    session_run_program WAYLAND_DEBUG=1 "$PROGRAM"
    expect_eq "$WIN_SHELL" xdg_shell "the program runs as a native Wayland client"
else
    session_run_program --mode x11 "$PROGRAM"
    expect_eq "$WIN_SHELL" xwayland "the program runs as an X11 client of Xwayland"
fi
expect_eq "${WIN_W}x$WIN_H" 269x106 "the window's size"

# The outline: desktop outside as the design has it, the skin inside as plain X11 shows it.
park_pointer
screenshot
keep_screenshot "wayland-$MODE"
window_shot "$SESSION_DIR/window.png"
outline_of "$SESSION_DIR/window.png" "$SESSION_DIR/outline.png"
expect_design_outline "$SESSION_DIR/outline.png" "the outline is its design's, pixel for pixel"
without_input_box "$SESSION_DIR/window.png" "$SESSION_DIR/window-rest.png"
without_input_box "$SESSION_DIR/reference.png" "$SESSION_DIR/reference-rest.png"
expect_eq "$(differing "$SESSION_DIR/window-rest.png" "$SESSION_DIR/reference-rest.png")" 0 \
    "inside the outline every pixel is as on X11, the focused box aside"
for point in "2 2" "2 103" "266 2" "266 103" "250 12" "60 4"; do
    read -r px py <<<"$point"
    expect_eq "$(wpixel "$px" "$py")" "$ROOT_RGB" "desktop beneath at $point"
done
for point in "20 53" "135 97" "250 53" "198 12" "236 20"; do
    read -r px py <<<"$point"
    colour=$(wpixel "$px" "$py")
    IFS=, read -r r gr b <<<"$colour"
    [ "$colour" != "$ROOT_RGB" ] && [ "$b" -gt "$r" ] || fail "the stone skin at $point: got $colour"
    pass "stone skin at $point"
done

# The mirror.
type_text 'Hello, World'
expect_eq "$(output_text)" 'dlroW ,olleH' "focus starts in the upper box and typing is mirrored"
expect_eq "$(primary)" 'dlroW ,olleH' "a click on the lower box puts all of it in the primary selection"
wclick 120 40
keys Home Right Right Right Right Right
type_text ' big'
expect_eq "$(output_text)" 'dlroW ,gib olleH' "an edit in the middle is mirrored whole"
wclick 120 64
type_text 'xyz'
keys BackSpace Delete ctrl+v
expect_eq "$(output_text)" 'dlroW ,gib olleH' "typing into the lower box changes nothing"
set_clipboard 'pasted text'
wclick 120 40
keys ctrl+a ctrl+v
expect_eq "$(output_text)" 'txet detsap' "a paste is mirrored"
# The notice of a text too long to mirror is wider than the outline at its height: cut to it.
set_clipboard "$(head -c 40000 /dev/zero | tr '\0' q)"
wclick 120 40
keys ctrl+a ctrl+v
sleep 1
park_pointer
screenshot
keep_screenshot "wayland-$MODE-notice"
window_shot "$SESSION_DIR/window.png"
outline_of "$SESSION_DIR/window.png" "$SESSION_DIR/outline.png"
expect_design_outline "$SESSION_DIR/outline.png" \
    "with the too-long notice shown the outline is still its design's"

# Min: sunken while held; released, a request the compositor may ignore (sway has no minimised
# state), after which the picture is raised again and the window answers as before.
MIN_X=201 BUTTON_Y=10
pointer_at $((MIN_X + 8)) $((BUTTON_Y + 7))
press 1
expect_pixel $MIN_X $BUTTON_Y "0,0,0" "the minimise button shows sunken while held"
keep_screenshot "wayland-$MODE-min-held"
release
sleep 0.5
if locate && [ -n "$WIN_X" ]; then
    expect_pixel $MIN_X $BUTTON_Y "255,255,255" "after the release the minimise button is raised"
    colour=$(wpixel 20 53)
    IFS=, read -r r gr b <<<"$colour"
    [ "$b" -gt "$r" ] || fail "after minimise the skin is painted: got $colour"
    pass "after minimise the skin is still painted"
else
    pass "the compositor minimised the window"
    session_as swaymsg "[pid=$APP_PID] focus" >/dev/null
    sleep 0.3
    locate
fi
app_running || fail "the program ended after minimise"
wclick 120 40
keys ctrl+a
type_text 'after min'
expect_eq "$(output_text)" 'nim retfa' "the window answers after minimise"

# The drag, moved by the compositor by exactly the pointer's travel.
moved_by() { echo "$((WIN_X - before[0])),$((WIN_Y - before[1]))"; }
before=("$WIN_X" "$WIN_Y")
drag 20 53 60 40
expect_eq "$(moved_by)" "60,40" "a drag on the stone moves the window by the pointer's travel"
before=("$WIN_X" "$WIN_Y")
drag 28 28 -40 20
expect_eq "$(moved_by)" "-40,20" "a drag where a hidden holder lies moves the window"
for way in "3 right" "2 middle"; do
    read -r button name <<<"$way"
    before=("$WIN_X" "$WIN_Y")
    drag 20 53 32 -24 "$button"
    expect_eq "$(moved_by)" "32,-24" \
        "a drag with the $name button moves the window by the pointer's travel"
done
before=("$WIN_X" "$WIN_Y")
drag 120 40 40 40
expect_eq "$(moved_by)" "0,0" "a drag on the upper box does not move the window"
wclick 120 40
keys ctrl+a
type_text 'after a drag'
expect_eq "$(output_text)" 'gard a retfa' "the boxes answer right after a drag"

# A press outside the outline.
presses() { grep -c '^press' "$DESK_LOG" || true; }
sway_at_least_1_8() {
    session_as swaymsg -t get_version | python3 -c '
import json, sys
v = json.load(sys.stdin)
sys.exit(0 if (v["major"], v["minor"]) >= (1, 8) else 1)'
}
if [ "$MODE" = native ]; then
    # Every press the program gets comes as a wl_pointer button event in its protocol log.
    program_presses() { program_events wl_pointer button; }
    seen=$(program_presses)
    wclick 250 12
    wclick 2 2
    expect_eq "$(program_presses)" "$seen" "presses outside the outline do not reach the program"
    wclick 20 53
    [ "$(program_presses)" -gt "$seen" ] || fail "a press on the stone did not reach the program"
    pass "a press on the stone reaches the program"
fi
desk_before=$(presses)
wclick 250 12
if [ "$MODE" = native ] && sway_at_least_1_8; then
    expect_eq "$(presses)" $((desk_before + 1)) "a press outside the outline reaches the window beneath"
else
    # sway 1.7 keeps a press inside a floating window's box for itself where the window's input
    # region leaves it out, and takes it for the start of a move (its issue 6935, gone with its
    # scene graph); and Xwayland hands the compositor an input region only in later releases.
    echo "note: $(session_as sway --version) keeps presses outside the outline within the" \
        "window's box; the window beneath does not get them (got $(($(presses) - desk_before)))"
fi

# Close, with the right button: the program ends with status 0.
pointer_at $((219 + 8)) $((BUTTON_Y + 7))
press 3
release
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "a right click on the close button did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "a right click on the close button ends the program with status 0"
