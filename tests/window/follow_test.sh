#!/usr/bin/env bash
# With no window manager to move it, the window follows a drag on the stone itself: by exactly the
# pointer's travel, in every direction, however briskly the pointer leaves the window's outline.
#   follow_test.sh PROGRAM
source "$(dirname "$0")/../session.sh"
PROGRAM=$1
session_start x11 --wm none
session_run_program "$PROGRAM"

TRAVEL=120

# drag FROM_X FROM_Y BY_X BY_Y STEPS PAUSE: a window-relative press on the stone, then the pointer
# travels in STEPS equal steps with PAUSE seconds after each, and is released.
drag() {
    wmove "$1" "$2"
    xdotool mousedown 1
    sleep 0.2
    local step
    for ((step = 0; step < $5; step++)); do
        xdotool mousemove_relative -- $(($3 / $5)) $(($4 / $5))
        sleep "$6"
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
}

# Each direction starts on the stone near the side the pointer leaves by, so that it is outside
# the outline after the first step. name from_x from_y by_x by_y
directions=(
    "left 20 53 -$TRAVEL 0"
    "right 250 53 $TRAVEL 0"
    "up 134 8 0 -$TRAVEL"
    "down 134 90 0 $TRAVEL"
)
# name steps pause
speeds=(
    "brisk 2 0"
    "slow 40 0.02"
)

for direction in "${directions[@]}"; do
    read -r name from_x from_y by_x by_y <<<"$direction"
    for speed in "${speeds[@]}"; do
        read -r pace steps pause <<<"$speed"
        read -r -a before <<<"$(geometry)"
        drag "$from_x" "$from_y" "$by_x" "$by_y" "$steps" "$pause"
        read -r -a after <<<"$(geometry)"
        expect_eq "$((after[0] - before[0])),$((after[1] - before[1]))" "$by_x,$by_y" \
            "a $pace drag $name moves the window by the pointer's travel"
    done
done

# The pointer is the window's again after the last release: a click on the upper box types there.
wclick 120 40
xdotool type --delay 30 'after'
sleep 0.2
expect_eq "$(output_text)" 'retfa' "the boxes answer after the drags"
