#!/usr/bin/env bash
# Typing Japanese through a real input method: an IBus daemon of the test's own with Anthy, the
# program under Xvfb with openbox and the toolkit's IBus plugin, read through the AT-SPI bus, and
# the IBus bus watched for the caret rectangle the program gives the input method. The first start
# also types the rows of ibus_check.py; every start, each one fresh, checks where the candidate
# list is told to open. Usage: ibus_test.sh PROGRAM STARTS.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)

# A session bus of its own, so nothing of the desktop the test runs in is read or changed.
if [ -z "${GLIMMOX_IM_SESSION:-}" ]; then
    GLIMMOX_IM_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$HERE/../session.sh"
PROGRAM=$1
STARTS=$2
CHECK_TIMEOUT_S=120
PYTHON=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=$HERE/../a11y

export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Anthy's own first input mode is Latin (3); preset here, it starts in hiragana (0) every time.
cat >"$WORK/ibus-settings" <<'KEYS'
[org/freedesktop/ibus/engine/anthy/common]
input-mode=0
KEYS
session_start x11 --a11y --ibus anthy --ibus-settings "$WORK/ibus-settings"

WATCH_LOG=$WORK/ibus-watch.log
: >"$WATCH_LOG"
coproc WATCH { exec "$PYTHON" "$HERE/ibus_watch.py" "$WATCH_LOG"; }
session_track $!
WATCH_READY_S=30
if ! read -r -t "$WATCH_READY_S" ready <&"${WATCH[0]}" || [ "$ready" != ready ]; then
    fail "the IBus bus could not be watched"
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
placed=0
for start in $(seq "$STARTS"); do
    # Only what the watcher writes from this start on belongs to it.
    from=$(stat -c %s "$WATCH_LOG")
    session_run_program "$PROGRAM"
    rows=place
    [ "$start" -gt 1 ] || rows=all
    # shellcheck disable=SC2046 # the place is two words
    if timeout "$CHECK_TIMEOUT_S" "$PYTHON" "$HERE/ibus_check.py" "$WATCH_LOG" "$from" "$rows" \
        $(geometry | cut -d" " -f1,2); then
        placed=$((placed + 1))
    else
        echo "start $start: failed"
        if [ -n "${ARTIFACTS:-}" ]; then
            mkdir -p "$ARTIFACTS"
            import -window root "$ARTIFACTS/ibus-start-$start.png"
        fi
    fi
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
done
expect_eq "$placed" "$STARTS" "every start typed through IBus right ($placed of $STARTS)"
