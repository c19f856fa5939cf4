# shellcheck shell=bash
# Starts the display servers that the real-window tests and the benchmarks run under, and stops
# them again, with everything started through it, when the sourcing script ends. Source it, then:
#   session_x DPI openbox|none   a private Xvfb, 1280x1024 at DPI, with openbox or no window manager;
#                                exports DISPLAY
#   session_xorg openbox|none    a private Xorg on the dummy video driver at 96 dpi, its screen
#                                3840x2048 for RandR monitors set with xrandr --setmonitor; exports
#                                DISPLAY
#   session_sway [SCALE]         a headless sway (1280x1024 pixels, at SCALE), its Xwayland on first
#                                use, and a wayvnc bound to 127.0.0.1 for a pointer that goes the
#                                compositor's real way; as root, all of it runs as an unprivileged
#                                user, made if missing
#   session_sway_output X Y SCALE
#                                another headless output of 1280x1024 pixels at X, Y in the layout,
#                                at SCALE, with a wayvnc of its own; its name in $SESSION_OUTPUT
#   session_pointer_output NAME  the pointer goes through that output's wayvnc from now on
#   session_kwin                 a headless KWin (1280x1024) with its Xwayland and a plain
#                                desktop in the session's colour, run as session_sway runs sway;
#                                session_drive acts and looks in it
#   session_gnome                a headless GNOME Shell (one 1280x1024 virtual monitor) with its
#                                Xwayland, a plain background in the session's colour, a system bus
#                                and PipeWire of its own, run as session_kwin runs KWin
#   session_drive COMMAND        one command to the desktop's driver (tests/desktops/); prints its
#                                answer
#   session_as COMMAND...        runs COMMAND in the Wayland session, as its user, in a clean
#                                environment; with DISPLAY=$SESSION_XWAYLAND before COMMAND it is
#                                an X11 client of the session's Xwayland
#   session_exec COMMAND...      the same in place of the calling (sub)shell: "session_exec CMD &"
#                                leaves the command's own process in $!
#   session_track PID            stops PID with the session
#   session_stop                 stops it all now (a script with its own exit trap calls it there)
# Files of the session live in $SESSION_DIR, removed at the end.

SESSION_TIMEOUT_STEPS=100 # tenths of a second
SESSION_USER=glimmox-session
SESSION_COLOUR='#2e7d32'
SESSION_DIR=$(mktemp -d)
SESSION_PIDS=()
trap session_stop EXIT

session_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

session_track() { SESSION_PIDS+=("$1"); }

# session_running PID: PID is there and has not ended (one that ended and was not waited for yet
# is left as a zombie).
session_running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# Stops the tracked processes, the last started first, and removes the session's files. A process
# still there after SESSION_STOP_STEPS is killed: GNOME Shell now and then spins at exit instead of
# ending.
SESSION_STOP_STEPS=50 # tenths of a second
session_stop() {
    local i step
    for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${SESSION_PIDS[i]}" 2>/dev/null || true
    done
    for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        for ((step = 0; step < SESSION_STOP_STEPS; step++)); do
            session_running "${SESSION_PIDS[i]}" || break
            sleep 0.1
        done
        kill -KILL "${SESSION_PIDS[i]}" 2>/dev/null || true
        wait "${SESSION_PIDS[i]}" 2>/dev/null || true
    done
    SESSION_PIDS=()
    exec 7>&- 8>&- 9<&- 2>/dev/null || true
    [ -z "$SESSION_DIR" ] || rm -rf "$SESSION_DIR"
    SESSION_DIR=""
}

# session_wait COMMAND...: retries COMMAND for up to ten seconds.
session_wait() {
    local i
    for i in $(seq $SESSION_TIMEOUT_STEPS); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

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

# Looking at what the user sees: each session's screenshot() writes the whole screen to $SHOT.
# keep_screenshot NAME: keeps the last screenshot with the build's artifacts, for a person to see.
keep_screenshot() {
    [ -n "${ARTIFACTS:-}" ] || return 0
    mkdir -p "$ARTIFACTS"
    cp "$SHOT" "$ARTIFACTS/$1.png"
}

# pixel X Y: the pixel of the last screenshot as "R,G,B", in the screen's own pixels.
pixel() {
    convert "$SHOT" -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# sway will not run as root: as root the session belongs to an unprivileged user.
session_user() {
    if [ "$(id -u)" -ne 0 ]; then
        id -un
        return
    fi
    id -u "$SESSION_USER" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$SESSION_USER" >/dev/null
    echo "$SESSION_USER"
}

# session_exec COMMAND...: becomes COMMAND, as session_as runs it; started in the background it
# leaves $! as the command's own process.
session_exec() {
    local environment=(HOME="$SESSION_HOME" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8
        XDG_RUNTIME_DIR="$SESSION_RUNTIME" XDG_SESSION_TYPE=wayland
        DBUS_SESSION_BUS_ADDRESS="${SESSION_BUS:-unix:path=$SESSION_RUNTIME/no-bus}")
    [ -z "${WAYLAND_DISPLAY:-}" ] || environment+=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY")
    [ -z "${SWAYSOCK:-}" ] || environment+=(SWAYSOCK="$SWAYSOCK")
    [ -z "${SESSION_XAUTHORITY:-}" ] || environment+=(XAUTHORITY="$SESSION_XAUTHORITY")
    [ -z "${ASAN_OPTIONS:-}" ] || environment+=(ASAN_OPTIONS="$ASAN_OPTIONS")
    [ -z "${UBSAN_OPTIONS:-}" ] || environment+=(UBSAN_OPTIONS="$UBSAN_OPTIONS")
    [ -z "${SESSION_LSAN_OPTIONS:-}" ] || environment+=(LSAN_OPTIONS="$SESSION_LSAN_OPTIONS")
    if [ "$(id -u)" -eq 0 ]; then
        exec setpriv --reuid="$SESSION_USER" --regid="$SESSION_USER" --clear-groups \
            env -i "${environment[@]}" "$@"
    fi
    exec env -i "${environment[@]}" "$@"
}

session_as() { (session_exec "$@"); }

# The runtime and home folders of a Wayland session's user.
session_home() {
    local user
    user=$(session_user)
    chmod 711 "$SESSION_DIR" # the session's user passes through to its own folders
    SESSION_RUNTIME=$SESSION_DIR/runtime
    SESSION_HOME=$SESSION_DIR/home
    mkdir -m 700 "$SESSION_RUNTIME" "$SESSION_HOME"
    chown "$user:" "$SESSION_RUNTIME" "$SESSION_HOME"
    # A sanitizer build's settings go with the session's programs, its suppressions copied where
    # the session's user can read them.
    SESSION_LSAN_OPTIONS=${LSAN_OPTIONS:-}
    if [[ $SESSION_LSAN_OPTIONS =~ suppressions=([^:]*) ]]; then
        install -m 644 "${BASH_REMATCH[1]}" "$SESSION_DIR/lsan.supp"
        SESSION_LSAN_OPTIONS=${SESSION_LSAN_OPTIONS/"${BASH_REMATCH[0]}"/suppressions=$SESSION_DIR/lsan.supp}
    fi
    # Xwayland's sockets go where X servers run as root keep theirs.
    [ -d /tmp/.X11-unix ] || [ "$(id -u)" -ne 0 ] || mkdir -m 1777 /tmp/.X11-unix
}

session_sway() {
    local scale=${1:-1}
    session_home
    cat >"$SESSION_DIR/sway.conf" <<EOF
output HEADLESS-1 resolution 1280x1024 position 0 0 scale $scale bg $SESSION_COLOUR solid_color
default_border none
default_floating_border none
focus_follows_mouse no
xwayland enable
exec echo "\$DISPLAY" >$SESSION_RUNTIME/xwayland-display
EOF
    WAYLAND_DISPLAY="" SWAYSOCK=""
    # sway starts Xwayland when its first client comes, and says where in DISPLAY.
    session_exec WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$SESSION_DIR/sway.conf" >"$SESSION_DIR/sway.log" 2>&1 &
    session_track $!
    session_wait sh -c "ls $SESSION_RUNTIME/sway-ipc.*.sock && test -s $SESSION_RUNTIME/xwayland-display" \
        >/dev/null 2>&1 || session_fail "sway did not start: $(cat "$SESSION_DIR/sway.log")"
    SWAYSOCK=$(ls "$SESSION_RUNTIME"/sway-ipc.*.sock)
    local socket
    for socket in "$SESSION_RUNTIME"/wayland-[0-9]*; do
        if [ -S "$socket" ]; then WAYLAND_DISPLAY=$(basename "$socket"); fi
    done
    SESSION_XWAYLAND=$(cat "$SESSION_RUNTIME/xwayland-display")
    SESSION_SCALE=$scale

    local port
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    session_exec wayvnc --config=/dev/null 127.0.0.1 "$port" >"$SESSION_DIR/wayvnc.log" 2>&1 &
    session_track $!
    session_wait session_pointer_connect "$port" ||
        session_fail "wayvnc did not start: $(cat "$SESSION_DIR/wayvnc.log")"
    echo "$port" >"$SESSION_DIR/pointer-HEADLESS-1"
}

# A second output, and a pointer on each: a wayvnc serves one output, its pointer's places in that
# output's pixels, so a drag from one output onto another presses through the first output's
# server, travels through the second's and comes back to the first to release. The seat has one
# cursor and counts the held buttons of all its pointers together.
session_sway_output() {
    local x=$1 y=$2 scale=$3 before port
    before=$(session_sway_outputs)
    session_as swaymsg create_output >/dev/null
    SESSION_OUTPUT=$(session_sway_outputs | grep -vxF "$before")
    session_as swaymsg output "$SESSION_OUTPUT" resolution 1280x1024 position "$x" "$y" \
        scale "$scale" bg "$SESSION_COLOUR" solid_color >/dev/null
    port=$(session_free_port)
    session_exec wayvnc --config=/dev/null --output="$SESSION_OUTPUT" 127.0.0.1 "$port" \
        >"$SESSION_DIR/wayvnc-$SESSION_OUTPUT.log" 2>&1 &
    session_track $!
    echo "$port" >"$SESSION_DIR/pointer-$SESSION_OUTPUT"
    session_pointer_output "$SESSION_OUTPUT"
}

session_free_port() {
    python3 -c '
import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])'
}

session_sway_outputs() {
    session_as swaymsg -t get_outputs | python3 -c '
import json, sys
for output in json.load(sys.stdin):
    print(output["name"])'
}

# session_pointer_output NAME: the pointer's next actions come through NAME's wayvnc, in the pixels
# of that output; a button held through the other one stays held.
session_pointer_output() {
    exec 7>&-
    session_wait session_pointer_connect "$(cat "$SESSION_DIR/pointer-$1")" ||
        session_fail "the pointer of output $1 did not answer: $(cat "$SESSION_DIR"/wayvnc*.log)"
}

# session_read_bytes N: N bytes from the VNC server, as decimal numbers.
session_read_bytes() { dd bs=1 count="$1" <&7 2>/dev/null | od -An -tu1 -v; }

# The RFB 3.8 handshake with no security, on file descriptor 7.
session_pointer_connect() {
    { exec 7<>"/dev/tcp/127.0.0.1/$1"; } 2>/dev/null || return 1
    local version count init
    read -r -N 12 -u 7 version
    [ "$version" = $'RFB 003.008\n' ] || return 1
    printf 'RFB 003.008\n' >&7
    count=$(session_read_bytes 1)
    session_read_bytes "$count" | grep -qw 1 || return 1
    printf '\001' >&7 # no security
    [ "$(session_read_bytes 4 | tr -d ' \n')" = 0000 ] || return 1
    printf '\001' >&7 # shared
    read -r -a init <<<"$(session_read_bytes 24 | tr '\n' ' ')"
    session_read_bytes $(((init[20] << 24) | (init[21] << 16) | (init[22] << 8) | init[23])) >/dev/null
}

# session_pointer BUTTONS X Y: the pointer to output pixel X, Y with the buttons held that the mask
# BUTTONS names (1 left, 2 middle, 4 right).
session_pointer() {
    # shellcheck disable=SC2059 # the format is built from bytes
    printf "$(printf '\\%03o\\%03o\\%03o\\%03o\\%03o\\%03o' 5 "$1" $(($2 >> 8)) $(($2 & 255)) \
        $(($3 >> 8)) $(($3 & 255)))" >&7
}

# KWin's binary carries the file capability cap_sys_resource, and will not start where the machine
# cannot grant it: the session runs a plain copy. Its fake input protocol and screenshot interface
# answer any client of the session when permission checks are off.
session_kwin() {
    session_home
    install -m 755 "$(command -v kwin_wayland)" "$SESSION_DIR/kwin_wayland"
    WAYLAND_DISPLAY="" SWAYSOCK=""
    session_bus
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
        "$SESSION_DIR/kwin_wayland" --virtual --width 1280 --height 1024 --xwayland \
        --socket wayland-glimmox "$SESSION_DIR/kwin-started" >"$SESSION_DIR/kwin.log" 2>&1 &
    session_track $!
    session_wait test -s "$SESSION_RUNTIME/xwayland-display" ||
        session_fail "KWin did not start: $(tail -n 30 "$SESSION_DIR/kwin.log")"
    SESSION_XWAYLAND=$(cat "$SESSION_RUNTIME/xwayland-display")
    WAYLAND_DISPLAY=wayland-glimmox
    session_driver kwin_driver.py
}

# GNOME Shell wants a system bus and PipeWire (the screen cast that absolute pointer motion goes
# through); it starts Xwayland itself, with an authority file, and reads its settings, the
# background among them, from a key file.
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
    session_driver gnome_driver.py "$SESSION_COLOUR"
    # The shell starts in its overview; Escape leaves it for the desktop.
    session_drive keys Escape >/dev/null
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
    install -m 644 "$(dirname "${BASH_SOURCE[0]}")/desktops/"{"$1",commands.py,keyboard.py} \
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
