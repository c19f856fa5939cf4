# shellcheck shell=bash
# Wine for the real-window tests of the Windows program. Source it after tests/window/xsession.sh:
#   use_wine_prefix NAME   runs Wine in the project's prefix NAME (made before the tests by
#                          tools/dev.sh, else on first use) and stops its server when the test ends
#   stop_wine              stops the prefix's server now

stop_wine() { wineserver -k 2>/dev/null || /usr/lib/wine/wineserver64 -k 2>/dev/null || true; }

use_wine_prefix() {
    export GLIMMOX_WINE_PREFIX=$1
    export WINEPREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/glimmox/$1
    # Wine's first start in a prefix takes a while.
    TIMEOUT_STEPS=600
    trap 'stop_wine; cleanup' EXIT
}
