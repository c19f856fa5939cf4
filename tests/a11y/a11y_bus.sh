# shellcheck shell=bash
# The accessibility bus for the checks, started as the session bus would start it on demand.
# Source it after xsession.sh, inside a session bus of the test's own.

start_a11y_bus() {
    local launcher
    launcher=$(sed -n 's/^Exec=//p' /usr/share/dbus-1/services/org.a11y.Bus.service)
    [ -x "${launcher%% *}" ] || fail "at-spi2-core's bus launcher is not installed"
    $launcher --launch-immediately >"$WORK/a11y-bus.log" 2>&1 &
    PIDS+=($!)
    wait_for a11y_bus_up || fail "the accessibility bus did not start: $(cat "$WORK/a11y-bus.log")"
}

a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
