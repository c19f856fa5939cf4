#!/usr/bin/env bash
# The window on an output at a fractional scale (1.25, 1.5), run natively: its size on the output,
# its outline, its input region and its button pictures, and whether the user sees it sharp (the
# toolkit draws at the output's own pixels: wp_fractional_scale_v1 and wp_viewporter) or blurred
# (drawn at scale 2 and shrunk by the compositor).
#   fractional_test.sh SCALE PROGRAM DESK_PROGRAM
# QT_VERSION is the toolkit's version the program is built with.
command -v sway >/dev/null || {
    echo "skipped: sway is not installed"
    exit 77
}
source "$(dirname "$0")/../session.sh"
SCALE=$1 PROGRAM=$2 DESK=$3
# Qt's Wayland plugin speaks the fractional-scale protocol from 6.5 on.
FIRST_FRACTIONAL_QT=6.5
MARGIN=4   # output pixels looked at around the window
PLACE=100 # the window's place in layout pixels, both ways

session_start sway --name "wayland-native-scale$SCALE" --scale "$SCALE"
session_run_desk "$DESK"
session_run_program WAYLAND_DEBUG=1 "$PROGRAM"
session_as swaymsg "[pid=$APP_PID] move position $PLACE $PLACE" >/dev/null
sleep 1
locate
expect_eq "$WIN_X $WIN_Y ${WIN_W}x$WIN_H" "$PLACE $PLACE 269x106" "the window keeps its size in layout pixels"

# to_output V: a layout place in output pixels, halves up, as wlroots rounds a box's edges.
to_output() { python3 -c "import math; print(math.floor($1 * $SCALE + 0.5))"; }
LEFT=$(to_output "$WIN_X") TOP=$(to_output "$WIN_Y")
WIDTH=$(($(to_output $((WIN_X + WIN_W))) - LEFT)) HEIGHT=$(($(to_output $((WIN_Y + WIN_H))) - TOP))

# What the program asked of the compositor, from its protocol log.
log_calls() { grep -ao "\.$1([^)]*)" "$SESSION_DIR/app.log" || true; }
if grep -aq 'wl_registry[@#][0-9]*\.global([0-9]*, "wp_fractional_scale_manager_v1"' "$SESSION_DIR/app.log" &&
    [ "$(printf '%s\n' "$FIRST_FRACTIONAL_QT" "$QT_VERSION" | sort -V | head -n 1)" = "$FIRST_FRACTIONAL_QT" ]; then
    SEEN=sharp
    expect_eq "$(log_calls preferred_scale | tail -n 1)" \
        ".preferred_scale($(python3 -c "print(round($SCALE * 120))"))" "the compositor asks for scale $SCALE"
    expect_eq "$(log_calls set_destination | sort -u)" ".set_destination($WIN_W, $WIN_H)" \
        "the buffer is shown over the window's layout size"
    expect_eq "$(log_calls create_buffer | tail -n 1 | cut -d, -f3,4)" " $WIDTH, $HEIGHT" \
        "the buffer is the window's size in output pixels"
    expect_eq "$(log_calls set_buffer_scale | grep -v '(1)' || true)" "" "no whole buffer scale is set"
else
    # Without the protocol (Qt 6.4, or sway 1.7) the toolkit hears of the output's scale rounded
    # up to 2 and draws at that; the compositor shrinks the buffer to the output.
    SEEN=blurred
    expect_eq "$(log_calls set_buffer_scale | tail -n 1)" ".set_buffer_scale(2)" "the window is drawn at scale 2"
    expect_eq "$(log_calls create_buffer | tail -n 1 | cut -d, -f3,4)" " $((WIN_W * 2)), $((WIN_H * 2))" \
        "the buffer is the window's size at scale 2"
fi
echo "at scale $SCALE the user sees the window $SEEN"

# The input region, in layout pixels: the outline of the design at 96 dpi, exactly.
region=$(grep -ao 'set_input_region(wl_region[@#][0-9]*)' "$SESSION_DIR/app.log" | tail -n 1 |
    sed 's/.*(\(.*\))/\1/')
[ -n "$region" ] || fail "the program set no input region"
rectangles=$(grep -ao "$region\.add([0-9, ]*)" "$SESSION_DIR/app.log" |
    sed 's/.*(\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\))/\1 \2 \3 \4/' |
    awk '{printf " rectangle %d,%d %d,%d", $1, $2, $1 + $3 - 1, $2 + $4 - 1}')
convert -size "${WIN_W}x$WIN_H" xc:black +antialias -fill white -draw "$rectangles" "$SESSION_DIR/input.png"
expect_design_outline "$SESSION_DIR/input.png" "the input region is the design's outline" 1

# The pointer away to the output's corner; a motion first, as an event to where the pointer
# already is moves nothing.
session_pointer 0 5 5
park_pointer
screenshot
keep_screenshot "wayland-native-scale$SCALE"

# Drawn within the window's box on the output, to the design's reach: the output pixels that show
# the first and the last of the design's rows and columns, and nothing around them.
read -r reach <<<"$(convert "$SESSION_DIR/input.png" -trim -format '%w %h %X %Y' info:- | python3 -c "
import math, sys
w, h, x, y = (int(v) for v in sys.stdin.read().replace('+', ' ').split())
# The output pixels whose centres lie in design pixels FIRST to LAST (on a line, the earlier).
def span(first, last):
    low = math.floor(first * $SCALE + 0.5)
    high = math.floor((last + 1) * $SCALE + 0.5)
    return low, high - low
(left, width), (top, height) = span(x, x + w - 1), span(y, y + h - 1)
print('%dx%d+%d+%d' % (width, height, left + $MARGIN, top + $MARGIN))")"
convert "$SHOT" -crop "$((WIDTH + 2 * MARGIN))x$((HEIGHT + 2 * MARGIN))+$((LEFT - MARGIN))+$((TOP - MARGIN))" \
    +repage "$SESSION_DIR/around.png"
outline_of "$SESSION_DIR/around.png" "$SESSION_DIR/around-outline.png"
drawn=$(convert "$SESSION_DIR/around-outline.png" -trim -format '%wx%h+%X+%Y' info:- | tr -s +)
if [ "$SEEN" = sharp ]; then
    expect_eq "$drawn" "$reach" "the window is drawn over its design's reach in its ${WIDTH}x$HEIGHT box"
else
    # The compositor's shrink may show a row or column of the doubled drawing more, inside the box.
    convert "$SESSION_DIR/around-outline.png" -fill black \
        -draw "rectangle $MARGIN,$MARGIN $((MARGIN + WIDTH - 1)),$((MARGIN + HEIGHT - 1))" \
        "$SESSION_DIR/outside.png"
    expect_eq "$(convert "$SESSION_DIR/outside.png" -format '%[fx:maxima]' info:-)" 0 \
        "nothing is drawn outside the window's ${WIDTH}x$HEIGHT box (drawn $drawn)"
fi

# The drawn outline: each output pixel shows the design pixel its centre lies in. Where the
# compositor shrinks a doubled drawing, it picks which rows and columns of it to show, and at 1.25
# it shows some that the program's own drawing at 1.25 does not: that outline is the compositor's.
convert "$SHOT" -crop "${WIDTH}x$HEIGHT+$LEFT+$TOP" +repage "$SESSION_DIR/window.png"
outline_of "$SESSION_DIR/window.png" "$SESSION_DIR/outline.png"
if [ "$SEEN" = sharp ]; then
    expect_design_outline "$SESSION_DIR/outline.png" "at scale $SCALE the outline is its design's" "$SCALE"
fi

# Both button pictures whole: Minimise's bar and its black bottom-right corner, the Close X's
# top-right end and its corner, each at the output pixel that shows the picture's pixel.
for probe in "201 5 9 the minimise bar" "201 15 13 the minimise picture's corner" \
    "219 11 3 the end of the close X" "219 15 13 the close picture's corner"; do
    read -r left column row what <<<"$probe"
    read -r px py <<<"$(python3 -c "
import math
print(math.floor(($left + $column + 0.5) * $SCALE), math.floor((10 + $row + 0.5) * $SCALE))")"
    expect_eq "$(pixel $((LEFT + px)) $((TOP + py)))" "0,0,0" "$what is drawn at $px,$py"
done
