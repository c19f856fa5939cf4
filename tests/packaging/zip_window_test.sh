#!/usr/bin/env bash
# zip_window_test.sh GLIMMOX_EXE: the Windows program, as unpacked from the release's zip, starts
# under Wine on a private X server, shows its window at its size with its skin, and its close
# button ends it with status 0.
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
source "$ROOT/tests/session.sh"
PROGRAM=$(readlink -f "$1")


# Design pixels at 96 dpi, window-relative.
CLOSE_X=227 CLOSE_Y=17
SKIN_X=20 SKIN_Y=53

session_start x11 --wine wine-xvfb
session_run_program "$PROGRAM"
SESSION_PROGRAM_STEPS=100
pass "the zipped glimmox.exe shows its window under Wine"

read -r -a g <<<"$(geometry)"
expect_eq "${g[2]}x${g[3]}" "269x106" "the window's size"
screenshot
keep_screenshot release-zip-window
IFS=, read -r r gr b <<<"$(wpixel $SKIN_X $SKIN_Y)"
[ "$r,$gr,$b" != "$ROOT_RGB" ] && [ "$b" -gt "$r" ] || fail "no stone skin: got $r,$gr,$b"
pass "the window shows its stone skin"

wclick $CLOSE_X $CLOSE_Y
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "the program did not end on close"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" "0" "the close button ends it with status"
