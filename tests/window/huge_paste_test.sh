#!/usr/bin/env bash
# A paste of a million characters: the program keeps running and keeps the text whole, the lower
# box keeps what it showed, the window says the text is too long, and a keystroke typed right after
# the paste lands after it. How long that takes is measured by the benchmarks, not here.
source "$(dirname "$0")/../session.sh"
PROGRAM=$1
HUGE=1000000
session_start x11
session_run_program "$PROGRAM"

# notice_shown: the one-line notice over the credit, in the toolkit's pale notice colours.
notice_shown() {
    screenshot
    local r g b
    IFS=, read -r r g b <<<"$(wpixel 44 81)"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 150 ] && [ $((r - b)) -gt 0 ]
}

xdotool type --delay 30 'abc'
notice_shown && fail "a notice before anything was too long"
head -c $HUGE /dev/zero | tr '\0' 'q' | xclip -i -selection clipboard >/dev/null 2>&1
wclick 120 40
xdotool key ctrl+End ctrl+v
xdotool type --delay 30 'z'
wait_for notice_shown || fail "no notice after a paste of a million characters"
app_running || fail "the program ended after the paste"
pass "the window says the text is too long"
text=$(input_text)
expect_eq "${#text}" $((3 + HUGE + 1)) "the upper box keeps all of the text"
expect_eq "${text: -2}" "qz" "the keystroke typed right after the paste follows it"
expect_eq "$(output_text)" 'cba' "the lower box keeps what it showed"

wclick 120 40
xdotool key ctrl+a
xdotool type --delay 30 'fits'
sleep 0.3
expect_eq "$(output_text)" 'stif' "once the text fits it is mirrored again"
notice_shown && fail "the notice stayed after the text fitted"
pass "the notice goes once the text fits"
