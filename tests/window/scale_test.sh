#!/usr/bin/env bash
# With a factor for the screen, as Plasma writes one for a screen scaled on its own, the window
# grows by that factor as it does with Qt's overall factor, and the button pictures stay whole.
#   scale_test.sh PROGRAM DPI QT_SCREEN_SCALE_FACTORS=F|QT_SCALE_FACTOR=F
source "$(dirname "$0")/xsession.sh"
PROGRAM=$1
SETTING=$3
FACTOR=${SETTING#*=}
start_x "$2" openbox
start_app env "$SETTING" "$PROGRAM"

# Laid out in pixels at the screen's density, halves to even, then drawn FACTOR times larger,
# halves up as Qt scales a size.
read -r W H <<<"$(python3 -c "
import math
up = lambda v: math.floor(v * $FACTOR + 0.5)
print(up(round(4035 * $DPI / 1440)), up(round(1590 * $DPI / 1440)))")"
read -r -a g <<<"$(geometry)"
expect_eq "${g[2]}x${g[3]}" "${W}x${H}" "the window's size at $DPI dpi with $SETTING"

# picture_pixel LEFT_TWIPS COLUMN ROW: where a pixel of a button's 16 by 14 picture is drawn, its
# centre, in the window's device pixels; the button sits at LEFT_TWIPS, 150 twips.
picture_pixel() {
    python3 -c "
import math
tpp = 1440 / $DPI
print(math.floor((round($1 / tpp) + $2 + 0.5) * $FACTOR), math.floor((round(150 / tpp) + $3 + 0.5) * $FACTOR))"
}
screenshot
# Minimise: its bar and its black bottom-right corner; Close: the X's top-right end and the corner.
for probe in "3015 5 9 the minimise bar" "3015 15 13 the minimise picture's corner" \
    "3285 11 3 the end of the close X" "3285 15 13 the close picture's corner"; do
    read -r left column row what <<<"$probe"
    read -r px py <<<"$(picture_pixel "$left" "$column" "$row")"
    expect_eq "$(wpixel "$px" "$py")" "0,0,0" "$what is drawn at $px,$py"
done
keep_screenshot "scale-$DPI-${SETTING%%=*}-$FACTOR"
