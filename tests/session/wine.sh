# shellcheck shell=bash
# Part of tests/session.sh, which sources it: Wine for the Windows program (session_start
# --wine PREFIX). session_run_program then runs its program through tools/wine-run.

SESSION_WINE_RUN=""

# session_wine NAME: Wine runs in the project's prefix NAME (made before the tests by
# tools/dev.sh, else on first use), and its server is stopped with the session.
session_wine() {
    export GLIMMOX_WINE_PREFIX=$1
    export WINEPREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/glimmox/$1
    SESSION_WINE_RUN=$(cd "$SESSION_PARTS/../.." && pwd)/tools/wine-run
    # Wine's first start in a prefix takes a while.
    SESSION_PROGRAM_STEPS=600
    SESSION_AT_STOP+=(session_stop_wine)
}

# session_stop_wine: the prefix's server stopped now.
session_stop_wine() {
    wineserver -k 2>/dev/null || /usr/lib/wine/wineserver64 -k 2>/dev/null || true
}
