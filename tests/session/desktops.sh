# shellcheck shell=bash
# Part of tests/session.sh, which sources it:
# headless KWin and GNOME Shell, their buses, and the desktop drivers.

# KWin's binary carries the file capability cap_sys_resource, and will not start where the machine
# cannot grant it: the session runs a plain copy. Its fake input protocol and screenshot interface
# answer any client of the session when permission checks are off.
# session_kwin [SCALE]: the output at SCALE (1 unless given), 1280x1024 in layout pixels.
session_kwin() {
    local scale=${1:-1}
    session_home
    install -m 755 "$(command -v kwin_wayland)" "$SESSION_DIR/kwin_wayland"
    WAYLAND_DISPLAY="" SWAYSOCK=""
    session_bus
    local backend=(--virtual)
    KWIN_HOST_X=""
    if kwin_without_screenshots; then
        session_kwin_host_x "$scale"
        backend=(--x11-display "$KWIN_HOST_X")
    fi
    kwin_at_scale "$scale"
    # KWin starts the program given after its own options once Xwayland is up, with DISPLAY set:
    # it tells where that is, then paints the desktop.
    cat >"$SESSION_DIR/kwin-started" <<EOF
#!/bin/sh
echo "\$DISPLAY" >$SESSION_RUNTIME/xwayland-display.new
mv $SESSION_RUNTIME/xwayland-display.new $SESSION_RUNTIME/xwayland-display
exec swaybg --color '$SESSION_COLOUR'
EOF
    chmod 755 "$SESSION_DIR/kwin-started"
    session_exec KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
        "$SESSION_DIR/kwin_wayland" "${backend[@]}" --width 1280 --height 1024 --scale "$scale" \
        --xwayland --socket wayland-glimmox "$SESSION_DIR/kwin-started" >"$SESSION_DIR/kwin.log" 2>&1 &
    session_track $!
    session_wait test -s "$SESSION_RUNTIME/xwayland-display" ||
        session_fail "KWin did not start: $(tail -n 30 "$SESSION_DIR/kwin.log")"
    SESSION_XWAYLAND=$(cat "$SESSION_RUNTIME/xwayland-display")
    WAYLAND_DISPLAY=wayland-glimmox
    session_driver kwin_driver.py $KWIN_HOST_X
}

# kwin_at_scale SCALE: KWin's output settings for SCALE. KWin (5.27 and 6.3 measured) gives its
# output the pixels of --width and --height times --scale. KWin 5.27 also takes --scale for the
# output's scale; KWin 6 takes the scale from its output settings, where an output without a
# monitor's identity (the virtual one, a window's) matches the one here.
kwin_at_scale() {
    [ "$1" != 1 ] || return 0
    install -d -m 755 -o "$(session_user)" "$SESSION_HOME/.config"
    cat >"$SESSION_HOME/.config/kwinoutputconfig.json" <<EOF
[
    {"name": "outputs", "data": [{"connectorName": "glimmox", "scale": $1}]},
    {"name": "setups", "data": [{"lidClosed": false, "outputs": [
        {"enabled": true, "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}
]
EOF
    chown "$(session_user):" "$SESSION_HOME/.config/kwinoutputconfig.json"
}

# KWin 6 (6.3.6 measured) composites with OpenGL only on a DRM render node, on its virtual
# backend as on its X11 one, and its screenshot interface is there only when it composites with
# OpenGL; KWin 5.27 drew with the processor's OpenGL (llvmpipe) with no render node at all.
# Without one, KWin 6 runs as a window filling an Xvfb screen of its size, the screenshot
# taken from that screen.
kwin_without_screenshots() {
    local version
    version=$("$SESSION_DIR/kwin_wayland" --version 2>/dev/null | sed -n 's/^kwin \([0-9]*\)\..*/\1/p')
    [ "${version:-0}" -ge 6 ] && ! compgen -G '/dev/dri/renderD*' >/dev/null
}

# session_kwin_host_x SCALE: an Xvfb for KWin's window, 1280x1024 times SCALE, run as the
# session's user; its display in KWIN_HOST_X.
session_kwin_host_x() {
    local size
    size=$(python3 -c "print('%dx%d' % (round(1280 * $1), round(1024 * $1)))")
    exec 3>"$SESSION_DIR/kwin-host-display"
    session_exec Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp \
        >"$SESSION_DIR/kwin-host-xvfb.log" 2>&1 &
    session_track $!
    exec 3>&-
    session_wait test -s "$SESSION_DIR/kwin-host-display" ||
        session_fail "KWin's Xvfb did not start: $(cat "$SESSION_DIR/kwin-host-xvfb.log")"
    KWIN_HOST_X=":$(tr -d '\n' <"$SESSION_DIR/kwin-host-display")"
}

# GNOME Shell wants a system bus and PipeWire (the screen cast that absolute pointer motion goes
# through); it starts Xwayland itself, with an authority file, and reads its settings, the
# background among them, from a key file, to which GNOME_SETTINGS (key file lines) is added.
session_gnome() {
    session_home
    WAYLAND_DISPLAY="" SWAYSOCK=""
    session_bus
    local system_bus=unix:path=$SESSION_RUNTIME/system-bus
    cat >"$SESSION_DIR/system-bus.conf" <<EOF
<busconfig>
  <type>system</type>
  <listen>$system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/> <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/> <allow eavesdrop="true"/>
  </policy>
</busconfig>
EOF
    chmod 644 "$SESSION_DIR/system-bus.conf"
    session_exec dbus-daemon --config-file="$SESSION_DIR/system-bus.conf" --nofork --nopidfile \
        >"$SESSION_DIR/system-bus.log" 2>&1 &
    session_track $!
    session_exec pipewire >"$SESSION_DIR/pipewire.log" 2>&1 &
    session_track $!
    local settings=$SESSION_HOME/.config/glib-2.0/settings
    mkdir -p "$settings"
    cat >"$settings/keyfile" <<EOF
[org/gnome/desktop/background]
picture-uri=''
picture-uri-dark=''
primary-color='$SESSION_COLOUR'
color-shading-type='solid'
picture-options='none'

[org/gnome/desktop/notifications]
show-banners=false

${GNOME_SETTINGS:-}
EOF
    chown -R "$(session_user):" "$SESSION_HOME/.config"
    session_wait test -S "$SESSION_RUNTIME/system-bus" ||
        session_fail "the system bus did not start: $(cat "$SESSION_DIR/system-bus.log")"
    session_exec GSETTINGS_BACKEND=keyfile DBUS_SYSTEM_BUS_ADDRESS="$system_bus" \
        gnome-shell --headless --virtual-monitor 1280x1024 --wayland \
        --wayland-display wayland-glimmox >"$SESSION_DIR/gnome-shell.log" 2>&1 &
    local shell=$!
    session_track $shell
    session_wait pgrep -P $shell -x Xwayland >/dev/null ||
        session_fail "GNOME Shell did not start: $(tail -n 30 "$SESSION_DIR/gnome-shell.log")"
    local xwayland
    read -r -a xwayland <<<"$(ps -o args= -p "$(pgrep -P $shell -x Xwayland)")"
    SESSION_XWAYLAND=${xwayland[1]}
    local i
    for i in "${!xwayland[@]}"; do
        [ "${xwayland[i]}" != -auth ] || SESSION_XAUTHORITY=${xwayland[i + 1]}
    done
    WAYLAND_DISPLAY=wayland-glimmox
    # The driver is ready once the shell has left the overview it starts in.
    session_driver gnome_driver.py "$SESSION_COLOUR" "$SESSION_XWAYLAND"
}

# session_bus: a session bus of the session's own, its programs' address in SESSION_BUS.
session_bus() {
    SESSION_BUS=unix:path=$SESSION_RUNTIME/bus
    session_exec dbus-daemon --session --nofork --nopidfile --address="$SESSION_BUS" \
        >"$SESSION_DIR/bus.log" 2>&1 &
    session_track $!
    session_wait test -S "$SESSION_RUNTIME/bus" ||
        session_fail "the session bus did not start: $(cat "$SESSION_DIR/bus.log")"
}

# session_driver SCRIPT [ARGUMENTS...]: the desktop's driver, a program that reads commands and
# answers each with a line, kept for the whole session (a desktop may forget input devices that
# come and go).
session_driver() {
    # Python finds modules by listing the script's folder: one the session's user may list.
    install -m 755 -d "$SESSION_DIR/driver"
    install -m 644 "$SESSION_PARTS/../desktops/"{"$1",commands.py,keyboard.py} \
        "$SESSION_DIR/driver/"
    mkfifo -m 600 "$SESSION_DIR/drive-in" "$SESSION_DIR/drive-out"
    session_exec python3 "$SESSION_DIR/driver/$1" "${@:2}" <"$SESSION_DIR/drive-in" \
        >"$SESSION_DIR/drive-out" 2>"$SESSION_DIR/driver.log" &
    session_track $!
    exec 8>"$SESSION_DIR/drive-in" 9<"$SESSION_DIR/drive-out"
    [ "$(session_drive ready)" = ok ] ||
        session_fail "the driver did not start: $(cat "$SESSION_DIR/driver.log")"
}

session_drive() {
    local answer
    echo "$*" >&8
    read -r answer <&9 || session_fail "the driver ended: $(cat "$SESSION_DIR/driver.log")"
    echo "$answer"
}
