# shellcheck shell=bash
# The checks of the window run natively on an output at a fractional scale (1.25, 1.5), shared by
# the tests under sway (fractional_test.sh) and under a desktop (tests/desktops/): its box on the
# output, its outline, its input region and its button pictures, and whether the user sees it
# sharp (the toolkit draws at the output's own pixels: wp_fractional_scale_v1 and wp_viewporter)
# or blurred (drawn at scale 2 and shrunk by the compositor).
# Source it after tests/session.sh. SCALE is the output's, QT_VERSION the toolkit's the program is
# built with; the program runs with WAYLAND_DEBUG=1, its window moved to PLACE, PLACE.

# Qt's Wayland plugin speaks the fractional-scale protocol from 6.5 on.
FIRST_FRACTIONAL_QT=6.5
MARGIN=4  # output pixels looked at around the window
PLACE=100 # the window's place in layout pixels, both ways: a whole output pixel at both scales
DESIGN_SIZE=(269 106)

# to_output V: a layout place in output pixels, halves up, as wlroots and KWin round a box's edges.
to_output() { python3 -c "import math; print(math.floor($1 * $SCALE + 0.5))"; }

# fractional_box: LEFT, TOP, WIDTH and HEIGHT of the window's box on the output, its design's size
# at PLACE.
fractional_box() {
    LEFT=$(to_output "$PLACE") TOP=$(to_output "$PLACE")
    WIDTH=$(($(to_output $((PLACE + DESIGN_SIZE[0]))) - LEFT))
    HEIGHT=$(($(to_output $((PLACE + DESIGN_SIZE[1]))) - TOP))
}

# fractional_log_calls REQUEST: each call of REQUEST in the program's protocol log.
fractional_log_calls() { grep -ao "\.$1([^)]*)" "$SESSION_DIR/app.log" || true; }
# last_window_buffer: " WIDTH, HEIGHT" of the last buffer made, leaving out the pointer's square
# pictures (the window is not square).
last_window_buffer() {
    fractional_log_calls create_buffer | cut -d, -f3,4 | awk -F'[ ,]+' '$2 != $3' | tail -n 1
}

# expect_fractional_drawing: how the program draws, from what it asked of the compositor; SEEN is
# then sharp or blurred.
expect_fractional_drawing() {
    local offered='wl_registry[@#][0-9]*\.global([0-9]*, "wp_fractional_scale_manager_v1"'
    local oldest
    oldest=$(printf '%s\n' "$FIRST_FRACTIONAL_QT" "$QT_VERSION" | sort -V | head -n 1)
    if grep -aq "$offered" "$SESSION_DIR/app.log" && [ "$oldest" = "$FIRST_FRACTIONAL_QT" ]; then
        SEEN=sharp
        expect_eq "$(fractional_log_calls preferred_scale | tail -n 1)" \
            ".preferred_scale($(python3 -c "print(round($SCALE * 120))"))" "the compositor asks for scale $SCALE"
        expect_eq "$(fractional_log_calls set_destination | sort -u)" \
            ".set_destination(${DESIGN_SIZE[0]}, ${DESIGN_SIZE[1]})" "the buffer is shown over the window's layout size"
        expect_eq "$(last_window_buffer)" " $WIDTH, $HEIGHT" \
            "the buffer is the window's size in output pixels"
        expect_eq "$(fractional_log_calls set_buffer_scale | grep -v '(1)' || true)" "" "no whole buffer scale is set"
    else
        # Without the protocol (Qt 6.4, or sway 1.7) the toolkit hears of the output's scale rounded
        # up to 2 and draws at that; the compositor shrinks the buffer to the output.
        SEEN=blurred
        expect_eq "$(fractional_log_calls set_buffer_scale | tail -n 1)" ".set_buffer_scale(2)" \
            "the window is drawn at scale 2"
        expect_eq "$(last_window_buffer)" " $((DESIGN_SIZE[0] * 2)), $((DESIGN_SIZE[1] * 2))" \
            "the buffer is the window's size at scale 2"
    fi
    echo "at scale $SCALE the user sees the window $SEEN"
}

# expect_fractional_input_region: the input region, in layout pixels, is the outline of the design
# at 96 dpi, exactly; drawn into $SESSION_DIR/input.png.
expect_fractional_input_region() {
    local region rectangles
    region=$(grep -ao 'set_input_region(wl_region[@#][0-9]*)' "$SESSION_DIR/app.log" | tail -n 1 |
        sed 's/.*(\(.*\))/\1/')
    [ -n "$region" ] || fail "the program set no input region"
    rectangles=$(grep -ao "$region\.add([0-9, ]*)" "$SESSION_DIR/app.log" |
        sed 's/.*(\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\))/\1 \2 \3 \4/' |
        awk '{printf " rectangle %d,%d %d,%d", $1, $2, $1 + $3 - 1, $2 + $4 - 1}')
    convert -size "${DESIGN_SIZE[0]}x${DESIGN_SIZE[1]}" xc:black +antialias -fill white -draw "$rectangles" \
        "$SESSION_DIR/input.png"
    expect_design_outline "$SESSION_DIR/input.png" "the input region is the design's outline" 1
}

# expect_fractional_picture: what the last screenshot shows of the window, after
# expect_fractional_input_region.
expect_fractional_picture() {
    # Drawn within the window's box on the output, to the design's reach: the output pixels that
    # show the first and the last of the design's rows and columns, and nothing around them.
    local reach drawn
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
    # compositor shrinks a doubled drawing, it picks which rows and columns of it to show, and at
    # 1.25 it shows some that the program's own drawing at 1.25 does not: that outline is the
    # compositor's.
    convert "$SHOT" -crop "${WIDTH}x$HEIGHT+$LEFT+$TOP" +repage "$SESSION_DIR/window.png"
    outline_of "$SESSION_DIR/window.png" "$SESSION_DIR/outline.png"
    if [ "$SEEN" = sharp ]; then
        expect_design_outline "$SESSION_DIR/outline.png" "at scale $SCALE the outline is its design's" "$SCALE"
    fi

    # Both button pictures whole: Minimise's bar and its black bottom-right corner, the Close X's
    # top-right end and its corner, each at the output pixel that shows the picture's pixel. A
    # compositor that shrinks a doubled drawing through a filter (SHRINK_FILTERED, KWin 5.27) blends
    # a line one design pixel wide with its neighbours where an output pixel straddles it: the user
    # sees the pictures blurred, and no pixel of theirs is sure to keep its colour.
    if [ "$SEEN" = blurred ] && [ -n "${SHRINK_FILTERED:-}" ]; then
        echo "note: $SHRINK_FILTERED shrinks the doubled drawing through a filter: the pictures'" \
            "lines one design pixel wide show blended, the pixels of the pictures are left unchecked"
        return 0
    fi
    local probe left column row what px py
    for probe in "201 5 9 the minimise bar" "201 15 13 the minimise picture's corner" \
        "219 11 3 the end of the close X" "219 15 13 the close picture's corner"; do
        read -r left column row what <<<"$probe"
        read -r px py <<<"$(python3 -c "
import math
print(math.floor(($left + $column + 0.5) * $SCALE), math.floor((10 + $row + 0.5) * $SCALE))")"
        expect_eq "$(pixel $((LEFT + px)) $((TOP + py)))" "0,0,0" "$what is drawn at $px,$py"
    done
}
