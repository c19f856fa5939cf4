# Shared by the real-window tests: a private X server, an optional window manager, the program
# under test, and ways to look at what the user sees. Source it; call start_x first.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../session.sh"

ROOT_COLOUR=$SESSION_COLOUR
ROOT_RGB='46,125,50'
TIMEOUT_STEPS=100 # tenths of a second

WORK=$SESSION_DIR
SHOT="$WORK/shot.png"
PIDS=()

# What a test started itself goes first, then the session's servers.
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    session_stop
    wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "${ARTIFACTS:-}" ]; then
        mkdir -p "$ARTIFACTS"
        import -window root "$ARTIFACTS/$(basename "$0" .sh)-failure.png" 2>/dev/null || true
    fi
    exit 1
}

pass() { echo "ok: $*"; }

# start_x DPI [wm]: a 1280x1024 screen at DPI with Xft.dpi to match; wm is openbox or none.
start_x() {
    DPI=$1
    session_x "$1" "${2:-openbox}"
    xsetroot -solid "$ROOT_COLOUR"
}

# start_app PROGRAM: runs it and waits for its mapped window; sets APP_PID and WIN.
start_app() {
    "$@" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    PIDS+=($APP_PID)
    WIN=""
    local i
    for i in $(seq $TIMEOUT_STEPS); do
        WIN=$(xdotool search --onlyvisible --name '^Glimmox$' 2>/dev/null | head -n 1 || true)
        [ -n "$WIN" ] && break
        sleep 0.1
    done
    [ -n "$WIN" ] || fail "no window named Glimmox appeared: $(cat "$WORK/app.log")"
    # Settled once two looks a moment apart agree.
    local last="" now
    for i in $(seq $TIMEOUT_STEPS); do
        sleep 0.2
        now=$(geometry)
        [ "$now" = "$last" ] && break
        last=$now
    done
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

expect_eq() {
    [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
    pass "$3"
}

# wait_for COMMAND...: retries for up to ten seconds.
wait_for() { session_wait "$@"; }

app_running() { kill -0 "$APP_PID" 2>/dev/null; }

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
