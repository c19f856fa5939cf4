#!/usr/bin/env bash
# Makes docs/glimmox.png again: the real window, with a line typed and mirrored, under a private
# X server with openbox at 96 dpi, cut out along the window's own outline onto transparency.
#   tools/screenshot.sh [PROGRAM [OUTPUT]]    defaults: build/glimmox, docs/glimmox.png
# Needs what the real-window tests need (Xvfb, openbox, xdotool, ImageMagick, x11-utils).
set -euo pipefail
cd "$(dirname "$0")/.."
PROGRAM=$(realpath "${1:-build/glimmox}")
OUTPUT=${2:-docs/glimmox.png}
TYPED='Hello, world!'

source tests/session.sh
[ -x "$PROGRAM" ] || fail "no program at $PROGRAM: build it first (tools/dev.sh run)"
session_start x11
session_run_program "$PROGRAM"
xdotool type --delay 30 "$TYPED"

# A small window of another program takes the focus, so no text cursor blinks in the picture.
xmessage -geometry +0+0 ' ' >/dev/null 2>&1 &
session_track $!
wait_for sh -c "xdotool search --name '^xmessage$' >/dev/null" || fail "xmessage did not start"
xdotool windowactivate --sync "$(xdotool search --name '^xmessage$' | head -n 1)"
sleep 0.5

# The window taken twice, over a black and then a white desktop: what differs is not the window.
read -r x y w h <<<"$(geometry)"
shot_over() {
    xsetroot -solid "$1"
    sleep 0.3
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$WORK/$1.png"
}
shot_over black
shot_over white
convert "$WORK/black.png" "$WORK/white.png" -compose difference -composite -colorspace gray \
    -threshold 0 -negate "$WORK/outline.png"
mkdir -p "$(dirname "$OUTPUT")"
convert "$WORK/black.png" "$WORK/outline.png" -alpha off -compose copy-opacity -composite \
    -strip "PNG32:$OUTPUT"
echo "wrote $OUTPUT (${w}x${h})"
