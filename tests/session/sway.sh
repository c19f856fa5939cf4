# shellcheck shell=bash
# Part of tests/session.sh, which sources it:
# headless sway, its outputs, and the pointer through wayvnc.

# A fractional scale takes a mode that is whole layout pixels at 1.25 and 1.5: 1280x1024 at 1.5
# is 853.33 by 682.67, which sway gives as 853 by 682, and grim, which draws the layout at the
# scale, shrinks the output's 1024 rows to 1023 and blends each with its neighbour.
session_sway() {
    local scale=${1:-1} mode=1280x1024
    [[ $scale == *.* ]] && [[ $scale != *.0 ]] && mode=1200x960
    session_home
    cat >"$SESSION_DIR/sway.conf" <<EOF
output HEADLESS-1 resolution $mode position 0 0 scale $scale bg $SESSION_COLOUR solid_color
default_border none
default_floating_border none
focus_follows_mouse no
seat * xcursor_theme Adwaita 24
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
    session_wayvnc HEADLESS-1 127.0.0.1 "$port" >"$SESSION_DIR/wayvnc.log" 2>&1 &
    session_track $!
    session_wait session_pointer_connect "$port" ||
        session_fail "wayvnc did not start: $(cat "$SESSION_DIR/wayvnc.log")"
    echo "$port" >"$SESSION_DIR/pointer-HEADLESS-1"
    session_pointer_hold HEADLESS-1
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
    session_wayvnc "$SESSION_OUTPUT" --output="$SESSION_OUTPUT" 127.0.0.1 "$port" \
        >"$SESSION_DIR/wayvnc-$SESSION_OUTPUT.log" 2>&1 &
    session_track $!
    echo "$port" >"$SESSION_DIR/pointer-$SESSION_OUTPUT"
    session_pointer_output "$SESSION_OUTPUT"
}

# session_wayvnc OUTPUT ARGUMENTS...: wayvnc with ARGUMENTS, in place of the calling (sub)shell as
# session_exec is, with a control socket of its own for OUTPUT. wayvnc 0.9 serves its control
# client on $XDG_RUNTIME_DIR/wayvncctl unless told another path, and a second one in the same
# runtime folder finds that taken and ends ("Another wayvnc process is already running");
# Debian 12's 0.5 has no control socket, nor the option.
session_wayvnc() {
    local control=()
    if wayvnc --help 2>&1 | grep -q -- '--socket='; then
        control=(--socket="$SESSION_RUNTIME/wayvncctl-$1")
    fi
    session_exec wayvnc --config=/dev/null "${control[@]}" "${@:2}"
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

# The connection to each output's wayvnc stays open from its first use on, by output name. From
# 0.6 on wayvnc gives each client a virtual pointer of its own: a new connection's pointer does not
# hold the button pressed through an earlier one, nor know where that one left the cursor, so its
# first event moves the cursor (and a window held for a move) away to the place it is given.
declare -gA SESSION_POINTERS=()

# session_pointer_output NAME: the pointer's next actions come through NAME's wayvnc, in the pixels
# of that output; a button held through the other one stays held.
session_pointer_output() {
    local fd=${SESSION_POINTERS[$1]:-}
    if [ -n "$fd" ]; then
        exec 7>&"$fd"
        return
    fi
    session_wait session_pointer_connect "$(cat "$SESSION_DIR/pointer-$1")" ||
        session_fail "the pointer of output $1 did not answer: $(cat "$SESSION_DIR"/wayvnc*.log)"
    session_pointer_hold "$1"
}

# session_pointer_hold NAME: the connection on file descriptor 7 is the one to NAME's wayvnc.
session_pointer_hold() {
    local fd
    exec {fd}<&7
    SESSION_POINTERS[$1]=$fd
}

# session_pointer_release: every connection to a wayvnc closed.
session_pointer_release() {
    local fd
    for fd in "${SESSION_POINTERS[@]}"; do
        exec {fd}>&-
    done
    SESSION_POINTERS=()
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
