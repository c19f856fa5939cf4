#!/usr/bin/env bash
# A storm of a thousand mouse presses and releases, in a seeded random order, on the minimise
# button, the close button, the stone, the boxes and the desktop: no crash, the pictures are
# what the presses make them, and the window still answers afterwards.
#   storm_buttons_test.sh PROGRAM        STORM_SEED=N picks another storm of the same kind
#
# What keeps the program alive: a release always goes to where its press went. So a press on
# the close button ends the program wherever the pointer is released, and only the last gesture
# does that. A release over the close button after a press somewhere else (the stone, a box,
# the desktop) must do nothing. A press on the minimise button minimises at its release wherever
# that is; the window is brought back each time. A second button pressed while the minimise
# button is held is part of the same press: it minimises once, at the last release. A drag on the
# stone moves the window by the pointer's travel, whatever other button is pressed on the way.
# shellcheck disable=SC2046 # $(at X Y) gives two words
source "$(dirname "$0")/../session.sh"
PROGRAM=$1
SEED=${STORM_SEED:-1}
EVENTS=1000

# Design pixels, relative to the window (the screen is at 96 dpi, so they are device pixels too).
MIN_X=201 CLOSE_X=219 BUTTON_Y=10 BUTTON_W=16 BUTTON_H=14

# The storm, one gesture a line:
#   min B X Y [WX WY]...       press B on the minimise button, wander, release: minimises
#   chord B B2 X Y A|B          press B on the minimise button, then B2; release B2 first (A) or
#                               B first (B): minimises once, at the last release
#   drag B X Y DX DY [B2 FIRST] press B on the stone, move by DX,DY (with B2 pressed on the way
#                               and released first or last), release: the window moves
#   double X Y                 a double click on the stone
#   click X Y                  a press on the stone released at once
#   desk X Y TX TY             press off the window, release over a button: nothing happens
#   box Y TX TY                press in a box, release over a button: nothing happens
#   stray B                    a release of a button that is not down: nothing happens
#   look                       the pictures are raised
python3 - "$SEED" "$EVENTS" "$WORK/storm" <<'EOF'
import random, sys

seed, total, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rng = random.Random(seed)
stone = [(20, 53), (250, 53), (135, 90), (135, 20), (60, 88), (210, 88), (198, 17), (217, 17),
         (28, 28), (45, 16)]
outside = [(2, 2), (266, 103), (2, 103), (-30, 50), (300, 60), (135, 130), (135, -25)]
boxes = [40, 64]

def on(x0):
    return rng.randint(x0 + 1, x0 + 14), rng.randint(11, 22)

def anywhere():
    kind = rng.choice(["min", "close", "stone", "box", "outside"])
    if kind == "min":
        return on(201)
    if kind == "close":
        return on(219)
    if kind == "stone":
        return rng.choice(stone)
    if kind == "box":
        return rng.randint(40, 230), rng.choice(boxes)
    return rng.choice(outside)

lines, events, gestures = [], 0, 0
while events < total:
    roll = rng.random()
    if roll < 0.04:
        first = rng.choice("123")
        words = ["chord", first, rng.choice([b for b in "123" if b != first]),
                 *map(str, on(201)), rng.choice("AB")]
        events += 4
    elif roll < 0.17:
        words = ["min", rng.choice("123"), *map(str, on(201))]
        for _ in range(rng.randint(0, 2)):
            words += map(str, anywhere())
        events += 2
    elif roll < 0.47:
        x, y = rng.choice(stone)
        words = ["drag", rng.choice("13"), str(x), str(y), str(rng.randint(-60, 60)),
                 str(rng.randint(-60, 60))]
        if rng.random() < 0.25:
            words += [rng.choice([b for b in "123" if b != words[1]]), rng.choice("AB")]
            events += 2
        events += 2
    elif roll < 0.52:
        words = ["double", *map(str, rng.choice(stone))]
        events += 4
    elif roll < 0.62:
        words = ["click", *map(str, rng.choice(stone))]
        events += 2
    elif roll < 0.75:
        words = ["desk", *map(str, rng.choice(outside)), *map(str, on(rng.choice([201, 219])))]
        events += 2
    elif roll < 0.92:
        words = ["box", str(rng.choice(boxes)), *map(str, on(rng.choice([201, 219])))]
        events += 2
    else:
        words = ["stray", rng.choice("123")]
        events += 1
    lines.append(" ".join(words))
    gestures += 1
    if gestures % 40 == 0:
        lines.append("look")
with open(path, "w") as f:
    f.write("\n".join(lines) + "\nlook\n")
EOF

# The window's place, read again after anything that may have moved it: settled once two looks
# a moment apart agree.
place() {
    local now
    for _ in $(seq "$SESSION_PROGRAM_STEPS"); do
        read -r -a g <<<"$(geometry)"
        sleep 0.03
        now=$(geometry)
        [ "$now" = "${g[*]}" ] && return 0
    done
}
# at X Y: a window-relative point on the screen, for xdotool mousemove.
at() { echo "$((g[0] + $1)) $((g[1] + $2))"; }

# picture LEFT TOP RIGHT BOTTOM: what a button whose corner pixels are these shows in the last
# screenshot: "raised" has a white top-left pixel and a black bottom-right one, "sunken" the
# other way round.
picture() {
    local corners
    corners=$(convert "$SHOT" -format \
        "%[fx:int(255*p{$(($1)),$(($2))}.r)],%[fx:int(255*p{$(($1)),$(($2))}.g)],%[fx:int(255*p{$(($1)),$(($2))}.b)] %[fx:int(255*p{$(($3)),$(($4))}.r)],%[fx:int(255*p{$(($3)),$(($4))}.g)],%[fx:int(255*p{$(($3)),$(($4))}.b)]" \
        info:)
    case $corners in
    "255,255,255 0,0,0") echo raised ;;
    "0,0,0 255,255,255") echo sunken ;;
    *) echo "neither ($corners)" ;;
    esac
}
# expect_pictures MIN CLOSE WHEN: the two buttons show MIN and CLOSE.
expect_pictures() {
    screenshot
    local min close
    min=$(picture "g[0] + MIN_X" "g[1] + BUTTON_Y" "g[0] + MIN_X + BUTTON_W - 1" \
        "g[1] + BUTTON_Y + BUTTON_H - 1")
    close=$(picture "g[0] + CLOSE_X" "g[1] + BUTTON_Y" "g[0] + CLOSE_X + BUTTON_W - 1" \
        "g[1] + BUTTON_Y + BUTTON_H - 1")
    [ "$min $close" = "$1 $2" ] ||
        fail "$3: the minimise button is $min and the close button $close, not $1 and $2"
}

state() { xprop -id "$WIN" WM_STATE 2>/dev/null | grep -q "$1"; }
# until_state STATE: waits up to ten seconds for the window to be Iconic or Normal.
until_state() {
    for _ in $(seq 500); do
        state "$1" && return 0
        sleep 0.02
    done
    return 1
}
alive() {
    app_running || fail "the program ended during the storm, at: $gesture $(tail -20 "$WORK/app.log")"
}

session_start x11
session_run_program "$PROGRAM"
place
expect_pictures raised raised "at the start"

mins=0 presses=0 releases=0 last=start
while read -r gesture; do
    # shellcheck disable=SC2086 # one word a field
    set -- $gesture
    case $1 in
    min)
        mins=$((mins + 1))
        look=$((mins % 5 == 1))
        button=$2
        xdotool mousemove $(at "$3" "$4") mousedown "$button"
        if [ $look = 1 ]; then
            sleep 0.2
            expect_pictures sunken raised "the minimise button held ($gesture)"
        fi
        shift 4
        moves=()
        while [ $# -ge 2 ]; do
            moves+=(mousemove $(at "$1" "$2") sleep 0.02)
            shift 2
        done
        xdotool "${moves[@]}" mouseup "$button"
        until_state Iconic ||
            fail "the release did not minimise the window ($gesture, after $last)"
        xdotool windowactivate "$WIN" 2>/dev/null || xdotool windowmap "$WIN"
        until_state Normal || fail "the window did not come back ($gesture)"
        if [ $look = 1 ]; then
            sleep 0.3
            expect_pictures raised raised "restored after a minimise ($gesture)"
        fi
        presses=$((presses + 1)) releases=$((releases + 1))
        ;;
    chord)
        mins=$((mins + 1))
        if [ "$6" = A ]; then order=("$3" "$2"); else order=("$2" "$3"); fi
        xdotool mousemove $(at "$4" "$5") mousedown "$2" sleep 0.05 mousedown "$3" sleep 0.05 \
            mouseup "${order[0]}" sleep 0.1
        state Iconic && fail "the minimise button acted before the chord's last release ($gesture)"
        xdotool mouseup "${order[1]}"
        until_state Iconic || fail "the chord did not minimise the window ($gesture, after $last)"
        xdotool windowactivate "$WIN" 2>/dev/null || xdotool windowmap "$WIN"
        until_state Normal || fail "the window did not come back ($gesture)"
        sleep 0.3
        place
        expect_pictures raised raised "restored after a chord ($gesture)"
        presses=$((presses + 2)) releases=$((releases + 2))
        ;;
    drag)
        # Kept on the screen: a step that would take the window near an edge goes the other way.
        dx=$5 dy=$6
        [ $((g[0] + dx)) -ge 40 ] && [ $((g[0] + g[2] + dx)) -le 1240 ] || dx=$((-dx))
        [ $((g[1] + dy)) -ge 40 ] && [ $((g[1] + g[3] + dy)) -le 984 ] || dy=$((-dy))
        first=(mousemove_relative -- $((dx / 2)) $((dy / 2)))
        second=(mousemove_relative -- $((dx - dx / 2)) $((dy - dy / 2)))
        if [ $# -eq 6 ]; then
            xdotool mousemove $(at "$3" "$4") mousedown "$2" sleep 0.06 "${first[@]}" \
                "${second[@]}" sleep 0.05 mouseup "$2"
        elif [ "$8" = A ]; then
            xdotool mousemove $(at "$3" "$4") mousedown "$2" sleep 0.06 "${first[@]}" \
                mousedown "$7" sleep 0.05 mouseup "$7" "${second[@]}" sleep 0.05 mouseup "$2"
        else
            xdotool mousemove $(at "$3" "$4") mousedown "$2" sleep 0.06 "${first[@]}" \
                mousedown "$7" sleep 0.05 "${second[@]}" sleep 0.05 mouseup "$2" mouseup "$7"
        fi
        [ $# -eq 8 ] && presses=$((presses + 1)) releases=$((releases + 1))
        presses=$((presses + 1)) releases=$((releases + 1))
        from=("${g[0]}" "${g[1]}")
        place
        moved="$((g[0] - from[0])),$((g[1] - from[1]))"
        [ "$moved" = "$dx,$dy" ] ||
            fail "a drag moved the window by $moved, not the pointer's travel $dx,$dy ($gesture)"
        ;;
    double)
        xdotool mousemove $(at "$2" "$3") click --repeat 2 --delay 40 1 sleep 0.1
        presses=$((presses + 2)) releases=$((releases + 2))
        ;;
    click)
        xdotool mousemove $(at "$2" "$3") click 1 sleep 0.1
        presses=$((presses + 1)) releases=$((releases + 1))
        ;;
    desk | box)
        if [ "$1" = desk ]; then from=$(at "$2" "$3"); else from=$(at 120 "$2"); fi
        xdotool mousemove $from mousedown 1 sleep 0.05 mousemove $(at "${@: -2:1}" "${@: -1}") \
            sleep 0.02 mouseup 1
        presses=$((presses + 1)) releases=$((releases + 1))
        ;;
    stray)
        xdotool mouseup "$2"
        releases=$((releases + 1))
        ;;
    look)
        sleep 0.2
        alive
        state Normal || fail "the window is not showing after: $last"
        place
        expect_pictures raised raised "after $((presses + releases)) presses and releases"
        keep_screenshot storm-buttons
        pass "after $((presses + releases)) presses and releases both buttons are raised"
        ;;
    esac
    [ "$gesture" = look ] || last=$gesture
    alive
done <"$WORK/storm"
pass "$presses presses and $releases releases, $mins of them minimising, and the program runs"

# Everything still answers: the boxes mirror, and the close button closes. Its press is taken
# off the button before the release, which still ends the program.
xdotool mousemove $(at 120 40) click 1 key ctrl+a
xdotool type --delay 20 'still here'
sleep 0.3
expect_eq "$(output_text)" 'ereh llits' "the boxes still answer after the storm"
place
xdotool mousemove $(at $((CLOSE_X + 8)) $((BUTTON_Y + 7))) mousedown 1
sleep 0.2
expect_pictures raised sunken "the close button held at the end"
pass "the close button is sunken while held"
xdotool mousemove $(at 20 53) sleep 0.05 mouseup 1
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "the close button did not end the program"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "the close button ends the program with status 0"
! grep -E 'Sanitizer|runtime error' "$WORK/app.log" ||
    fail "the program reported a memory or undefined-behaviour error"
pass "no error reported by the program"
