#!/usr/bin/env bash
# What a user types, edits and pastes into the upper box shows reversed in the lower one.
source "$(dirname "$0")/../session.sh"
PROGRAM=$1

session_start x11
session_run_program "$PROGRAM"

xdotool type --delay 30 'Hello, World'
sleep 0.3
expect_eq "$(output_text)" 'dlroW ,olleH' "focus starts in the upper box and typing is mirrored"
expect_eq "$(primary)" 'dlroW ,olleH' "a click on the lower box selects all of it"

wclick "$(dev 120)" "$(dev 40)"
xdotool key Home Right Right Right Right Right
xdotool type --delay 30 ' big'
sleep 0.2
expect_eq "$(output_text)" 'dlroW ,gib olleH' "an edit in the middle is mirrored whole"

wclick "$(dev 120)" "$(dev 64)"
xdotool type --delay 30 'xyz'
xdotool key BackSpace Delete ctrl+v
sleep 0.2
expect_eq "$(output_text)" 'dlroW ,gib olleH' "typing into the lower box changes nothing"

printf 'pasted text' | xclip -i -selection clipboard >/dev/null 2>&1
wclick "$(dev 120)" "$(dev 40)"
xdotool key ctrl+a ctrl+v
sleep 0.3
expect_eq "$(output_text)" 'txet detsap' "a paste is mirrored"

wclick "$(dev 120)" "$(dev 40)"
xdotool key ctrl+a BackSpace
sleep 0.2
expect_eq "$(output_text)" '' "deleting everything empties the lower box"

head -c 40000 /dev/zero | tr '\0' 'q' | xclip -i -selection clipboard >/dev/null 2>&1
wclick "$(dev 120)" "$(dev 40)"
xdotool key ctrl+v
sleep 1
app_running || fail "the program ended after a 40,000-character paste"
expect_eq "$(input_text | wc -c)" 40000 "a 40,000-character paste stays whole in the upper box"
expect_eq "$(output_text)" '' "the lower box keeps what it showed"
screenshot
