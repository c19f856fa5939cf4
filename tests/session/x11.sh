# shellcheck shell=bash
# Part of tests/session.sh, which sources it:
# the X servers (Xvfb, Xorg on the dummy driver) and openbox.

session_x() {
    local dpi=$1 wm=$2
    # Without a session bus the toolkit would have D-Bus start one for the display, which outlives
    # the session; a test that wants a bus starts its own before it calls this.
    export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$SESSION_DIR/no-bus}
    exec 3>"$SESSION_DIR/display"
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -dpi "$dpi" -nolisten tcp \
        >"$SESSION_DIR/xvfb.log" 2>&1 &
    session_track $!
    session_wait test -s "$SESSION_DIR/display" || true
    exec 3>&-
    export DISPLAY=":$(tr -d '\n' <"$SESSION_DIR/display")"
    [ "$DISPLAY" != ":" ] || session_fail "Xvfb did not start: $(cat "$SESSION_DIR/xvfb.log")"
    echo "Xft.dpi: $dpi" | xrdb -merge
    [ "$wm" != openbox ] || session_openbox
}

# A real X server where Xvfb will not do: Xvfb ignores monitors set with xrandr --setmonitor. The
# dummy driver needs no console, so the server runs as any user; its configuration and log stay
# in the session's folder.
SESSION_XORG_SCREEN=3840x2048
session_xorg() {
    local wm=$1
    export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$SESSION_DIR/no-bus}
    mkdir "$SESSION_DIR/xorg.conf.d"
    cat >"$SESSION_DIR/xorg.conf" <<EOF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 131072
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
EndSection
EOF
    exec 3>"$SESSION_DIR/display"
    Xorg -displayfd 3 -config "$SESSION_DIR/xorg.conf" -configdir "$SESSION_DIR/xorg.conf.d" \
        -logfile "$SESSION_DIR/xorg.log" -dpi 96 -noreset -nolisten tcp -novtswitch \
        >"$SESSION_DIR/xorg.out" 2>&1 &
    session_track $!
    session_wait test -s "$SESSION_DIR/display" || true
    exec 3>&-
    export DISPLAY=":$(tr -d '\n' <"$SESSION_DIR/display")"
    [ "$DISPLAY" != ":" ] || session_fail "Xorg did not start: $(cat "$SESSION_DIR/xorg.out")"
    xrandr --fb "$SESSION_XORG_SCREEN"
    echo "Xft.dpi: 96" | xrdb -merge
    [ "$wm" != openbox ] || session_openbox
}

# openbox on the session's display; it runs its start-up command once it has finished starting.
session_openbox() {
    openbox --debug --sm-disable --startup "touch $SESSION_DIR/openbox-started" \
        >"$SESSION_DIR/openbox.log" 2>&1 &
    session_track $!
    session_wait test -e "$SESSION_DIR/openbox-started" ||
        session_fail "openbox did not start: $(cat "$SESSION_DIR/openbox.log")"
    session_settle_keyboard
}

# The first synthetic key after the window manager starts switches the server's core keyboard to
# the XTEST device, which the server announces as a new keyboard map; openbox answers by dropping
# and taking again all its key bindings, and a key that arrives meanwhile goes to the focused
# window instead (an Alt+F4 would reach the program as a plain key). So the session sends one key
# that nothing binds, and waits for openbox to have taken its bindings again, before any test types.
session_settle_keyboard() {
    xdotool key Shift_L
    session_wait grep -q 'Reloading keyboard bindings' "$SESSION_DIR/openbox.log" ||
        session_fail "openbox did not take the new keyboard map"
    # The bindings are taken in the same pass that logged the line: a request that openbox answers
    # afterwards (a change of the number of desktops, and back) shows that pass has ended.
    local desktops
    desktops=$(xdotool get_num_desktops)
    session_set_desktops $((desktops + 1))
    session_set_desktops "$desktops"
}

session_set_desktops() {
    xdotool set_num_desktops "$1"
    session_wait sh -c "xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q '= $1\$'" ||
        session_fail "openbox did not answer a change of the number of desktops"
}
