# shellcheck shell=bash
# Part of tests/session.sh, read by session_start kwin|gnome after wayland_act.sh: the ways of the
# Wayland tests in a full desktop's session. The pointer, the keys, the pictures and the windows'
# places go through the desktop's driver (session_drive) instead of sway's tools.

# shellcheck disable=SC2034 # read by wayland_act.sh
SCALE=1
AROUND=40 # pixels around the window where a frame or a shadow would show

# GNOME Shell offers other programs no Wayland clipboard; it hands both selections to its
# Xwayland, where they are read and set as X11 programs do.
if [ "$SESSION_KIND" = gnome ]; then
    set_clipboard() { x11_set_clipboard "$@"; }
    clipboard() { x11_selection clipboard; }
    primary() { x11_selection primary; }
fi

x11_set_clipboard() {
    printf '%s' "$1" | session_exec DISPLAY="$SESSION_XWAYLAND" xclip -quiet -selection clipboard \
        >/dev/null 2>&1 &
    session_track $!
    clipboard_taken "$1"
}
x11_selection() {
    x11_ask xclip -o -selection "$1" 2>/dev/null || true
}

# x11_ask COMMAND...: COMMAND as an X11 client of the desktop's Xwayland, with its status. Once in
# a while the server leaves a client unanswered: after X11_PATIENCE_S the client is stopped and
# started again, twice at most, and the state of the server's process is told; the status is then
# timeout's.
X11_PATIENCE_S=10
x11_ask() {
    local attempt status
    for attempt in 1 2 3; do
        status=0
        session_as DISPLAY="$SESSION_XWAYLAND" timeout "$X11_PATIENCE_S" "$@" || status=$?
        [ "$status" -eq 124 ] || return "$status"
        echo "note: Xwayland left '$*' unanswered for ${X11_PATIENCE_S} s (attempt $attempt):" \
            "$(ps -o pid=,stat=,wchan=,args= -C Xwayland | tr '\n' ';')" >&2
    done
    return 124
}

# The pointer to the screen's bottom-right corner, away from the window and from the corner where
# a desktop may open its overview.
park_pointer() {
    session_pointer 0 1279 1023
    sleep 0.2
}

# tree_window TITLE: "X Y W H MINIMISED" of the window with that title, as the desktop lays it out.
tree_window() {
    local found
    found=$(session_drive window "$1")
    [ "$found" != none ] || return 1
    echo "$found"
}
locate() {
    read -r WIN_X WIN_Y WIN_W WIN_H WIN_MINIMISED <<<"$(tree_window Glimmox)"
}
minimised() {
    locate
    [ "$WIN_MINIMISED" = 1 ]
}
shown() { ! minimised; }
# restore: the program's window shown again if minimised, and brought to the front.
restore() { session_drive restore Glimmox >/dev/null; }
activate() {
    wait_for in_front || fail "the program's window did not come to the front, or the screen shows more than the window alone (a frame, a shadow)"
}
in_front() {
    restore
    sleep 0.3
    locate
    [[ $WIN_X =~ ^[0-9]+$ ]] # a desktop that reads the place from the screen sees it there
}

screenshot() {
    [ "$(session_drive shot "$SESSION_RUNTIME/shot")" = ok ] || fail "no screenshot"
    convert "$SESSION_RUNTIME/shot" "$SHOT"
}

# The pointer as wayland_act.sh moves it, with RFB's button masks, turned into the driver's moves,
# presses and releases.
POINTER_MASK=0
session_pointer() {
    session_drive move "$2" "$3" >/dev/null
    local button bit
    for button in 1 2 3; do
        bit=$(button_mask "$button")
        if (((POINTER_MASK & bit) != ($1 & bit))); then
            session_drive button "$button" $((($1 & bit) != 0)) >/dev/null
        fi
    done
    POINTER_MASK=$1
}

type_text() {
    session_drive type "$1" >/dev/null
    sleep 0.2
}
keys() {
    session_drive keys "$@" >/dev/null
    sleep 0.2
}

# x11_shape_takes_input: whether the desktop takes an X11 window's shape for its input, as Mutter
# does from 45 (GNOME Shell's version is its Mutter's).
FIRST_MUTTER_SHAPING_INPUT=45
x11_shape_takes_input() {
    [ "$SESSION_KIND" = gnome ] || return 1
    local major
    major=$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
    [ -n "$major" ] || fail "no version in '$(gnome-shell --version)'"
    ((major >= FIRST_MUTTER_SHAPING_INPUT))
}

# x11_client_named TITLE: whether a window with that title is an X11 client of the Xwayland.
x11_client_named() {
    local status=0
    x11_ask xdotool search --name "^$1\$" >/dev/null || status=$?
    [ "$status" -ne 124 ] || fail "Xwayland answered no search for a window"
    return "$status"
}

# painted_around: how many pixels of the last screenshot differ from the desktop's colour within
# $AROUND pixels around the window, the window's own box left out. ImageMagick 7.1 counts an
# alpha channel in the mean (6.9 does not), and its -draw adds one: the count is of the colours
# alone.
painted_around() {
    local x=$((WIN_X - AROUND)) y=$((WIN_Y - AROUND))
    convert "$SHOT" -fill "$SESSION_COLOUR" \
        -draw "rectangle $WIN_X,$WIN_Y $((WIN_X + WIN_W - 1)),$((WIN_Y + WIN_H - 1))" \
        -crop "$((WIN_W + 2 * AROUND))x$((WIN_H + 2 * AROUND))$(printf '%+d%+d' "$x" "$y")" +repage \
        -fill white +opaque "$SESSION_COLOUR" -fill black -opaque "$SESSION_COLOUR" \
        -alpha off -format '%[fx:round(mean*w*h)]' info:
}

# reference_pixel X Y: the pixel of the window as plain X11 shows it.
reference_pixel() {
    convert "$SESSION_DIR/reference.png" -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# A finger at window-relative logical points, through the desktop's own touch input.
# touch_down X Y | touch_move X Y | touch_up | touch_cancel: finger 0 down, moved, lifted, or the
# touch taken back by the desktop.
touch_down() { touch_act down 0 $((WIN_X + $1)) $((WIN_Y + $2)); }
touch_move() { touch_act move 0 $((WIN_X + $1)) $((WIN_Y + $2)); }
touch_up() { touch_act up 0; }
touch_cancel() { touch_act cancel; }
touch_act() {
    local answer
    answer=$(session_drive touch "$@")
    [ "$answer" = ok ] || fail "the desktop's driver did not touch ($*): $answer"
}
# tap X Y: a finger down and up again at one point, as quick as a hand's tap.
tap() {
    touch_down "$1" "$2"
    sleep 0.1
    touch_up
}
# finger_drag FROM_X FROM_Y BY_X BY_Y: a finger down, travelling in four steps, then lifted.
finger_drag() {
    local x=$1 y=$2 step
    touch_down "$x" "$y"
    for step in 1 2 3 4; do
        sleep 0.1
        # Each step from where the finger started, in the window's place of the touch-down.
        touch_act move 0 $((WIN_X + x + $3 * step / 4)) $((WIN_Y + y + $4 * step / 4))
    done
    sleep 0.1
    touch_up
}

# button_changed X: how many pixels of the 16x14 button at window-relative X differ from its
# normal picture (as plain X11 shows it), from a new screenshot.
BUTTON_TOP=10 BUTTON_SIZE=16x14
button_changed() {
    screenshot
    convert "$SHOT" -crop "$BUTTON_SIZE+$((WIN_X + $1))+$((WIN_Y + BUTTON_TOP))" +repage \
        "$SESSION_DIR/button.png"
    convert "$SESSION_DIR/reference.png" -crop "$BUTTON_SIZE+$1+$BUTTON_TOP" +repage \
        "$SESSION_DIR/button-normal.png"
    differing "$SESSION_DIR/button.png" "$SESSION_DIR/button-normal.png"
}
pressed_picture() { [ "$(button_changed "$1")" != 0 ]; }
normal_picture() { [ "$(button_changed "$1")" = 0 ]; }
