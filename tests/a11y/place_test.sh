#!/usr/bin/env bash
# The window's place as the toolkit knows it, over many starts: each start is read through the
# accessibility bus (atspi_place_check.py) against the X server's own place of the window.
# Usage: place_test.sh PROGRAM openbox|none STARTS.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)

if [ -z "${GLIMMOX_A11Y_SESSION:-}" ]; then
    GLIMMOX_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$HERE/../session.sh"
PROGRAM=$1
WM=$2
STARTS=$3
CHECK_TIMEOUT_S=60
PYTHON=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1

export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
session_start x11 --wm "$WM" --a11y
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

placed=0
for start in $(seq "$STARTS"); do
    session_run_program "$PROGRAM"
    # shellcheck disable=SC2046 # the place and size are four words
    if timeout "$CHECK_TIMEOUT_S" "$PYTHON" "$HERE/atspi_place_check.py" $(geometry) "$DPI"; then
        placed=$((placed + 1))
    else
        echo "start $start: the toolkit does not know where the window is"
    fi
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    # The next start must not find this one still on the bus.
    wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "the program did not end"
done
expect_eq "$placed" "$STARTS" "with $WM, every start is placed right as the toolkit knows it ($placed of $STARTS)"
