#!/usr/bin/env bash
# The window comes up shaped, centred across and a third of the way down, with the skin over it.
#   shape_test.sh PROGRAM DPI
source "$(dirname "$0")/../session.sh"
PROGRAM=$1
session_start x11 --dpi "$2"
session_run_program "$PROGRAM"

# Sizes in device pixels: the window is 4035 by 1590 twips, 1440 twips an inch.
read -r W H <<<"$(python3 -c "
r = lambda v: round(v)  # halves to even, as the window does
print(r(4035 * $DPI / 1440), r(1590 * $DPI / 1440))")"
read -r -a g <<<"$(geometry)"
expect_eq "${g[2]}x${g[3]}" "${W}x${H}" "the window's size at $DPI dpi"
# The place is worked out in twips: (screen - window) rounded, then halved and thirded.
read -r X Y <<<"$(python3 -c "
tpp = 1440 / $DPI
w, h = round(4035 / tpp) * tpp, round(1590 / tpp) * tpp
print(round((int(round(1280 * tpp - w)) // 2) / tpp), round((int(round(1024 * tpp - h)) // 3) / tpp))")"
expect_eq "${g[0]},${g[1]}" "$X,$Y" "centred across and a third of the way down"

screenshot
# The whole outline, pixel for pixel, against the one worked out from its design.
convert "$SHOT" -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage -alpha off \
    -fill white +opaque "$ROOT_COLOUR" -fill black -opaque "$ROOT_COLOUR" "$WORK/outline.png"
wrong=$("$OUTLINE_CHECK" "$WORK/outline.png" "$(python3 -c "print(1440 / $DPI)")") ||
    fail "the outline differs from its design at $DPI dpi: $wrong"
pass "the outline is its design's at $DPI dpi"
# Window-relative points, in design pixels: outside the outline the desktop shows through.
for point in "2 2" "2 103" "266 2" "266 103" "250 12" "60 4"; do
    read -r px py <<<"$point"
    expect_eq "$(wpixel "$(dev "$px")" "$(dev "$py")")" "$ROOT_RGB" "desktop beneath at $point"
done
# Inside, the skin: the stone of the body and the tab, and the white wells around the buttons.
for point in "20 53" "135 97" "250 53" "198 12" "236 20"; do
    read -r px py <<<"$point"
    colour=$(wpixel "$(dev "$px")" "$(dev "$py")")
    IFS=, read -r r gr b <<<"$colour"
    [ "$colour" != "$ROOT_RGB" ] && [ "$b" -gt "$r" ] ||
        fail "the stone skin at $point: got $colour"
    pass "stone skin at $point"
done
if [ "$DPI" -gt 96 ]; then
    # The button pictures keep their 16 by 14 pixels while their wells grow with the window.
    # Just right of and below the picture's corner; the button sits at 3015,150 twips.
    read -r bx by <<<"$(python3 -c "
print(round(3015 * $DPI / 1440) + 17, round(150 * $DPI / 1440) + 16)")"
    expect_eq "$(wpixel "$bx" "$by")" "255,255,255" \
        "the well shows beside and below the minimise picture"
fi
keep_screenshot "shape-$DPI"

# The text wells lie under the boxes: between the boxes only the band of stone shows, no well.
colour=$(wpixel "$(dev 120)" "$(dev 52)")
[ "$colour" != "255,255,255" ] && [ "$colour" != "$ROOT_RGB" ] ||
    fail "the stone band between the boxes: got $colour"
pass "the wells lie under the boxes"

# Minimise and restore: the skin is still painted.
before=$(wpixel "$(dev 20)" "$(dev 53)")
xdotool windowminimize "$WIN"
wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Iconic" || fail "the window did not minimise"
xdotool windowactivate "$WIN" 2>/dev/null || xdotool windowmap "$WIN"
wait_for sh -c "xprop -id $WIN WM_STATE | grep -q Normal" || fail "the window did not come back"
sleep 0.5
screenshot
expect_eq "$(wpixel "$(dev 20)" "$(dev 53)")" "$before" "the skin is back after minimise and restore"
