#!/usr/bin/env bash
# The window as Orca speaks it: Orca on the test's own accessibility bus, as a blind user runs it,
# speaking through a speech-dispatcher of the test's own whose one voice writes each utterance it
# is given to a file, a line each, instead of sounding it. The program starts first, so that Orca
# speaks the window once it listens. Usage: orca_test.sh PROGRAM [CHECK]; the check reads the
# file as a listener would hear it and ends pressing Close.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)

for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || {
        echo "skipped: $tool is not installed"
        exit 77
    }
done
# Orca waits for any other Orca of the same user to end before it starts.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "skipped: an Orca of this user is running, and a second one would not start"
    exit 77
fi

if [ -z "${GLIMMOX_A11Y_SESSION:-}" ]; then
    GLIMMOX_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$HERE/../session.sh"
PROGRAM=$1
CHECK=${2:-orca_notice_check.py}
CHECK_TIMEOUT_S=240
PYTHON=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1
SPOKEN=$WORK/spoken.txt

# Orca's settings, speech-dispatcher's socket and ALSA's device in the session's folder: nothing
# of the user's is read or changed.
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

# speech-dispatcher's generic module runs a command for each utterance. A module still opens a
# sound device, which here is ALSA's null device: there is no sound server.
start_speech() {
    local config=$WORK/speechd
    mkdir -p "$config/modules"
    cat >"$config/speechd.conf" <<CONF
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
AudioOutputMethod "alsa"
CONF
    cat >"$config/modules/record.conf" <<CONF
GenericExecuteSynth "echo \\'\\\$DATA\\' >> $SPOKEN"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "record"
CONF
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    : >"$SPOKEN"
    speech-dispatcher --run-single --timeout 0 --config-dir "$config" --log-dir "$WORK" \
        >"$WORK/speechd.log" 2>&1 &
    session_track $!
    wait_for test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
        fail "speech-dispatcher did not start: $(cat "$WORK/speechd.log")"
}

session_start x11 --a11y
start_speech

# Qt serves the bus only when a screen reader says it listens; the test says so for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
session_run_program "$PROGRAM"

orca >"$WORK/orca.log" 2>&1 &
session_track $!

timeout "$CHECK_TIMEOUT_S" "$PYTHON" "$HERE/$CHECK" "$SPOKEN" ||
    fail "the checks of what Orca says failed (Orca's output: $(tail -n 20 "$WORK/orca.log"))"

wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "pressing Close did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "pressing Close through the bus ends the program with status 0"
