# shellcheck shell=bash
# Part of tests/session.sh, read by session_start x11|xorg: running the program on the X server,
# and looking and acting there as a user does, through xdotool, xclip and ImageMagick's import.

# session_run_program [NAME=VALUE...] PROGRAM [ARGUMENT...]: runs it (under Wine where the session
# has a prefix) and waits for its mapped window; sets APP_PID and WIN.
session_run_program() {
    local environment=()
    while [[ ${1:-} == [A-Za-z_]*=* ]]; do
        environment+=("$1")
        shift
    done
    local program=("$@")
    [ -z "$SESSION_WINE_RUN" ] || program=("$SESSION_WINE_RUN" "$@")
    env "${environment[@]}" "${program[@]}" >"$SESSION_DIR/app.log" 2>&1 &
    APP_PID=$!
    session_track "$APP_PID"
    WIN=""
    local i
    for i in $(seq $SESSION_PROGRAM_STEPS); do
        WIN=$(xdotool search --onlyvisible --name '^Glimmox$' 2>/dev/null | head -n 1 || true)
        [ -n "$WIN" ] && break
        sleep 0.1
    done
    [ -n "$WIN" ] || fail "no window named Glimmox appeared: $(cat "$SESSION_DIR/app.log")"
    # Settled once two looks a moment apart agree.
    local last="" now
    for i in $(seq $SESSION_PROGRAM_STEPS); do
        sleep 0.2
        now=$(geometry)
        [ "$now" = "$last" ] && break
        last=$now
    done
}

# What the screen showed when the test failed, kept with the build's artifacts.
session_keep_failure() {
    [ -n "${DISPLAY:-}" ] && [ -n "${ARTIFACTS:-}" ] || return 0
    mkdir -p "$ARTIFACTS"
    import -window root "$ARTIFACTS/$SESSION_NAME-failure.png" 2>/dev/null || true
}

# The window's place and size as "X Y W H".
geometry() {
    xwininfo -id "$WIN" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# A screenshot of the whole screen into $SHOT.
screenshot() {
    import -window root "$SHOT"
}

# wpixel X Y: like pixel, but relative to the window's top-left corner.
wpixel() {
    local g
    read -r -a g <<<"$(geometry)"
    pixel $((g[0] + $1)) $((g[1] + $2))
}

# dev N: design pixels (96 dpi) as device pixels at the screen's density.
dev() { echo $(($1 * DPI / 96)); }

# Window-relative pointer actions, pressing and releasing as a hand does.
wmove() {
    local g
    read -r -a g <<<"$(geometry)"
    xdotool mousemove $((g[0] + $1)) $((g[1] + $2))
    sleep 0.05
}
wclick() {
    wmove "$1" "$2"
    xdotool mousedown "${3:-1}"
    sleep 0.1
    xdotool mouseup "${3:-1}"
    sleep 0.2
}

# The text a box shows, read back through the clipboard: a click on OutputBox selects it all.
# Copying an empty selection leaves the clipboard as it was, so a marker stands for "nothing".
EMPTY_MARK='<nothing copied>'
clipboard() {
    local text
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$text" = "$EMPTY_MARK" ] || printf '%s' "$text"
}
# What the last copy put on the clipboard; a long text can take a while to arrive, and an empty
# box never replaces the marker, so that is waited for only so long.
copied() {
    local i
    for i in $(seq 50); do
        [ "$(xclip -o -selection clipboard 2>/dev/null | head -c 64)" != "$EMPTY_MARK" ] && break
        sleep 0.1
    done
    clipboard
}
mark_clipboard() {
    printf "%s" "$EMPTY_MARK" | xclip -i -selection clipboard >/dev/null 2>&1
}
primary() { xclip -o -selection primary 2>/dev/null || true; }
output_text() {
    mark_clipboard
    wclick "$(dev 120)" "$(dev 64)"
    xdotool key ctrl+c
    copied
}
input_text() {
    mark_clipboard
    wclick "$(dev 120)" "$(dev 40)"
    xdotool key ctrl+a ctrl+c
    copied
}

# expect_whole_buttons DPI FACTOR: in the last screenshot, both button pictures are whole, as the
# window is laid out at DPI and drawn FACTOR times larger: Minimise's bar and its black
# bottom-right corner, the Close X's top-right end and its corner.
expect_whole_buttons() {
    local probe left column row what px py
    for probe in "3015 5 9 the minimise bar" "3015 15 13 the minimise picture's corner" \
        "3285 11 3 the end of the close X" "3285 15 13 the close picture's corner"; do
        read -r left column row what <<<"$probe"
        read -r px py <<<"$(button_picture_pixel "$1" "$2" "$left" "$column" "$row")"
        expect_eq "$(wpixel "$px" "$py")" "0,0,0" "$what is drawn at $px,$py"
    done
}

# button_picture_pixel DPI FACTOR LEFT_TWIPS COLUMN ROW: where a pixel of a button's 16 by 14
# picture is drawn, its centre, in the window's device pixels; the button sits at LEFT_TWIPS,
# 150 twips.
button_picture_pixel() {
    python3 -c "
import math
tpp = 1440 / $1
print(math.floor((round($3 / tpp) + $4 + 0.5) * $2), math.floor((round(150 / tpp) + $5 + 0.5) * $2))"
}
