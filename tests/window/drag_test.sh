#!/usr/bin/env bash
# A press of any button on the stone, with or without a modifier held, drags the window by exactly
# the pointer's travel, whatever Qt's scale; presses on the boxes do not, and everything answers
# normally right after a drag.
#   drag_test.sh PROGRAM openbox|none [QT_SCALE_FACTOR=F | QT_SCREEN_SCALE_FACTORS=F]
source "$(dirname "$0")/../session.sh"
PROGRAM=$1
SCALE_SETTING=${3:-}
# How much larger than at scale 1 the window comes out: either factor scales it alike.
SCALE=1
[ -z "$SCALE_SETTING" ] || SCALE=${SCALE_SETTING#*=}
session_start x11 --wm "$2"
if [ -n "$SCALE_SETTING" ]; then
    session_run_program "$SCALE_SETTING" "$PROGRAM"
else
    session_run_program "$PROGRAM"
fi

# at X: a place in the window's own design pixels as screen pixels at Qt's scale.
at() { awk -v v="$1" -v s="$SCALE" 'BEGIN { printf "%d", v * s + 0.5 }'; }
dev() { at "$1"; }

# drag FROM_X FROM_Y BY_X BY_Y [BUTTON [KEY]]: a press of BUTTON (1, the left, unless given) at a
# place in design pixels, with KEY held if given, then the pointer travels the given screen
# pixels in steps.
drag() {
    local button=${5:-1} key=${6:-}
    wmove "$(at "$1")" "$(at "$2")"
    [ -z "$key" ] || xdotool keydown "$key"
    xdotool mousedown "$button"
    sleep 0.2
    local step
    for step in 1 2 3 4; do
        xdotool mousemove_relative -- $(($3 / 4)) $(($4 / 4))
        sleep 0.1
    done
    sleep 0.2
    xdotool mouseup "$button"
    [ -z "$key" ] || xdotool keyup "$key"
    sleep 0.3
}

# moved_by DX DY: the window's place against the one before the last drag.
moved_by() {
    read -r -a after <<<"$(geometry)"
    echo "$((after[0] - before[0])),$((after[1] - before[1]))"
}

read -r -a before <<<"$(geometry)"
drag 20 53 60 40
expect_eq "$(moved_by)" "60,40" "a drag on the stone moves the window by the pointer's travel"
screenshot
keep_screenshot "drag-$2-${SCALE_SETTING:-unscaled}"

read -r -a before <<<"$(geometry)"
drag 28 28 -40 20
expect_eq "$(moved_by)" "-40,20" "a drag where a hidden holder lies moves the window"

# Every button drags, with or without a modifier held.
for way in "3 right" "2 middle" "1 left shift" "3 right ctrl"; do
    read -r button name key <<<"$way"
    read -r -a before <<<"$(geometry)"
    drag 20 53 32 -24 "$button" "$key"
    expect_eq "$(moved_by)" "32,-24" \
        "a $name-button drag${key:+ with $key held} moves the window by the pointer's travel"
done

read -r -a before <<<"$(geometry)"
drag 120 40 40 40
expect_eq "$(moved_by)" "0,0" "a drag on the upper box does not move the window"
drag 120 64 40 40
expect_eq "$(moved_by)" "0,0" "a drag on the lower box does not move the window"

drag 20 53 -20 -20
wclick "$(at 120)" "$(at 40)"
xdotool key ctrl+a
xdotool type --delay 30 'after a drag'
sleep 0.2
expect_eq "$(output_text)" 'gard a retfa' "the boxes answer right after a drag"

drag 20 53 20 20
wclick "$(at 227)" "$(at 17)" 3
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "the close button did not answer after a drag"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "the close button answers right after a drag and the program ends with status 0"
