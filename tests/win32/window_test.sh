#!/usr/bin/env bash
# The Windows program under Wine on a private X server: its place, outline and skin, the mirror,
# Tab, the notice for a too-long text, a drag by the background, and the close button ending it
# with status 0.
#   window_test.sh GLIMMOX_EXE
# Needs xvfb, openbox, xdotool, xclip, imagemagick, x11-utils, x11-xserver-utils and wine64.
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
source "$ROOT/tests/session.sh"
PROGRAM=$(readlink -f "$1")


# Design pixels at 96 dpi, window-relative.
CLOSE_X=227 CLOSE_Y=17
CLOSE_BOX="16x14+219+10"
NOTICE_X=135 NOTICE_Y=90

session_start x11 --wine wine-xvfb
"$ROOT/tools/wine-run" cmd.exe /c rem >/dev/null 2>&1 || fail "wine did not start"
session_run_program "$PROGRAM"
SESSION_PROGRAM_STEPS=100

read -r -a g <<<"$(geometry)"
expect_eq "${g[2]}x${g[3]}" "269x106" "the window's size"
expect_eq "${g[0]},${g[1]}" "505,306" "centred across and a third of the way down"

screenshot
keep_screenshot win32-window
for point in "2 2" "2 103" "266 2" "250 12"; do
    read -r px py <<<"$point"
    expect_eq "$(wpixel "$px" "$py")" "$ROOT_RGB" "desktop beneath at $point"
done
for point in "20 53" "250 53" "135 97" "236 20"; do
    read -r px py <<<"$point"
    colour=$(wpixel "$px" "$py")
    IFS=, read -r r gr b <<<"$colour"
    [ "$colour" != "$ROOT_RGB" ] && [ "$b" -gt "$r" ] || fail "the stone skin at $point: got $colour"
    pass "stone skin at $point"
done
skin_at_notice=$(wpixel $NOTICE_X $NOTICE_Y)

wclick 120 40
xdotool type --delay 30 'Hello, Wine'
sleep 0.3
expect_eq "$(output_text)" "eniW ,olleH" "the lower box mirrors what is typed"

# Tab leaves the upper box for the read-only lower one: typing there changes nothing.
wclick 120 40
xdotool key Tab
xdotool type --delay 30 'zz'
sleep 0.3
expect_eq "$(output_text)" "eniW ,olleH" "Tab moves the focus to the read-only box"

# A text past the limit: the mirror keeps its last text and the window says why.
head -c 32768 /dev/zero | tr '\0' 'x' | xclip -i -selection clipboard
wclick 120 40
xdotool key ctrl+a ctrl+v
sleep 1
screenshot
keep_screenshot win32-notice
[ "$(wpixel $NOTICE_X $NOTICE_Y)" != "$skin_at_notice" ] || fail "no notice for a too-long text"
pass "a notice shows for a too-long text"
app_running || fail "the program ended on a too-long text"
wclick 120 40
xdotool key ctrl+a
xdotool type --delay 30 'ok'
sleep 0.5
screenshot
expect_eq "$(wpixel $NOTICE_X $NOTICE_Y)" "$skin_at_notice" "the notice goes once the text fits"
expect_eq "$(output_text)" "ko" "the mirror follows again"

# A press on the background hands the window to the system's move: it follows the pointer.
wmove 20 53
xdotool mousedown 1
sleep 0.2
xdotool mousemove_relative --sync 30 20
sleep 0.2
xdotool mousemove_relative --sync 30 20
sleep 0.2
xdotool mouseup 1
sleep 0.5
read -r -a g <<<"$(geometry)"
expect_eq "${g[0]},${g[1]}" "565,346" "a drag on the background moves the window"

# wregion WxH+X+Y: a fingerprint of that window-relative part of the last screenshot.
wregion() {
    local g size=${1%%+*} offset=${1#*+}
    read -r -a g <<<"$(geometry)"
    convert "$SHOT" -crop "${size}+$((g[0] + ${offset%+*}))+$((g[1] + ${offset#*+}))" txt:- | md5sum
}

# The close button shows its pressed picture while held, and ends the program on release.
screenshot
normal=$(wregion $CLOSE_BOX)
wmove $CLOSE_X $CLOSE_Y
xdotool mousedown 1
sleep 0.3
screenshot
keep_screenshot win32-close-held
[ "$(wregion $CLOSE_BOX)" != "$normal" ] || fail "the close button shows no pressed picture"
pass "the close button shows its pressed picture while held"
xdotool mouseup 1
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "the program did not end on close"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" "0" "the program's exit status"
