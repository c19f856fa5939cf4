#!/usr/bin/env bash
# The window as a screen reader meets it, through the real accessibility bus: a private D-Bus
# session, the AT-SPI bus and its registry as at-spi2-core starts them, the program under Xvfb
# with openbox, and a check (atspi_check.py unless another is named) reading and working the tree
# as an assistive tool does. Usage: atspi_test.sh PROGRAM [CHECK]; every check ends pressing Close.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)

# A session bus of its own, so nothing of the desktop the test runs in is read or changed.
if [ -z "${GLIMMOX_A11Y_SESSION:-}" ]; then
    GLIMMOX_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$HERE/../session.sh"
PROGRAM=$1
CHECK=${2:-atspi_check.py}
# A check that no longer hears from the program fails rather than waits.
CHECK_TIMEOUT_S=240
# The system's Python, which has the AT-SPI bindings whatever else is first on the PATH.
PYTHON=/usr/bin/python3
# The checks share a module; nothing is left compiled beside the sources.
export PYTHONDONTWRITEBYTECODE=1

export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
session_start x11 --a11y

# Qt serves the bus only when a screen reader says it listens; the test says so for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
session_run_program "$PROGRAM"

timeout "$CHECK_TIMEOUT_S" "$PYTHON" "$HERE/$CHECK" "$WIN" "$SHOT" ||
    fail "the checks through the accessibility bus failed"

wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "pressing Close did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "pressing Close through the bus ends the program with status 0"
