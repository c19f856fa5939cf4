# shellcheck shell=bash
# Part of tests/session.sh, which sources it: the accessibility bus for the checks, started as
# the session bus would start it on demand (session_start --a11y). Start it inside a session bus
# of the test's own.

session_a11y_bus() {
    local launcher
    launcher=$(sed -n 's/^Exec=//p' /usr/share/dbus-1/services/org.a11y.Bus.service)
    [ -x "${launcher%% *}" ] || fail "at-spi2-core's bus launcher is not installed"
    $launcher --launch-immediately >"$SESSION_DIR/a11y-bus.log" 2>&1 &
    session_track $!
    wait_for session_a11y_bus_up ||
        fail "the accessibility bus did not start: $(cat "$SESSION_DIR/a11y-bus.log")"
}

session_a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
