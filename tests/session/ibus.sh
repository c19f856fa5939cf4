# shellcheck shell=bash
# Part of tests/session.sh, which sources it: an IBus daemon of the session's own.

# How long the daemon may take to list its engines and take one: each engine's component runs a
# program to describe it, a Python one for Anthy.
SESSION_IBUS_STEPS=300 # tenths of a second

# session_ibus ENGINE [KEYFILE]: an ibus-daemon whose every input context gets ENGINE, with no
# panel. Its home, settings and cache are the session's own, so nothing of the machine's is read
# and nothing is kept: the settings come from GSettings' key file back end, preset from KEYFILE.
# The daemon's programs and what the test starts afterwards inherit that (HOME, XDG_CONFIG_HOME,
# XDG_CACHE_HOME, GSETTINGS_BACKEND); exports IBUS_ADDRESS and QT_IM_MODULE=ibus. Call it with
# the display up (the daemon's address file is named after DISPLAY) and inside a session bus of
# the test's own.
session_ibus() {
    local engine=$1 keyfile=${2:-}
    export HOME=$SESSION_DIR/ibus-home
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache GSETTINGS_BACKEND=keyfile
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings" "$XDG_CACHE_HOME"
    [ -z "$keyfile" ] || cp "$keyfile" "$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
    # The daemon also asks the session bus for IBus's portal, which the bus starts in its own
    # environment: finding no daemon there, it ends at once, saying so. It is not needed.
    # Engines written in Python (Anthy's) run the first python3 on the PATH; the system's has
    # their bindings.
    PATH=/usr/bin:/bin:$PATH ibus-daemon --panel=disable --emoji-extension=disable \
        --config=disable --cache=none --verbose >"$SESSION_DIR/ibus.log" 2>&1 &
    session_track $!
    local step
    for ((step = 0; step < SESSION_IBUS_STEPS; step++)); do
        ibus list-engine 2>/dev/null | grep -q "^  $engine - " && break
        sleep 0.1
    done
    # Set once: each request starts the engine's program again. The tool's status says nothing
    # (it ends with 1 here even when the engine is taken); the engine it names then does.
    ibus engine "$engine" >/dev/null 2>&1 || true
    session_wait sh -c "[ \"\$(ibus engine 2>/dev/null)\" = $engine ]" ||
        session_fail "ibus-daemon did not take the engine $engine: $(cat "$SESSION_DIR/ibus.log")"
    IBUS_ADDRESS=$(ibus address)
    export IBUS_ADDRESS QT_IM_MODULE=ibus
}
