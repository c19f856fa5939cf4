#!/usr/bin/env bash
# The desktop closes the window while a frame of it is in flight, the compositor not having
# answered it yet. Before Qt 6.5 the program takes the window down only once the answer has come,
# on that answer rather than by giving up a second later, and ends with status 0: taken down
# earlier, the toolkit's thread that hears the answers can destroy the frame's callback a second
# time, and the program aborts. From 6.5 the toolkit's own close runs, and ends cleanly with the
# frame in flight.
#   close_test.sh native PROGRAM DESK_PROGRAM
# QT_VERSION is the toolkit's version the program is built with.
command -v sway >/dev/null || {
    echo "skipped: sway is not installed"
    exit 77
}
source "$(dirname "$0")/../session.sh"
PROGRAM=$2
# The first Qt whose Wayland plugin guards its frame callbacks (workarounds/CloseAfterFrame.h).
FIRST_FIXED_QT=6.5

# frames_in_flight: how many frames of the program's window its protocol log shows unanswered,
# at the window's end if it has ended. libwayland 1.21 names an object wl_callback@38, 1.23
# wl_callback#38, and puts the name of an event's queue, if it has one, in braces before it.
frames_in_flight() {
    python3 - "$SESSION_DIR/app.log" <<'PYTHON'
import re, sys
in_flight = set()
for line in open(sys.argv[1], errors="replace"):
    asked = re.search(r"-> wl_surface[@#]\d+\.frame\(new id wl_callback[@#](\d+)\)", line)
    answered = re.search(r"\] (?:\{[^}]*\} )?wl_callback[@#](\d+)\.done\(", line)
    if asked:
        in_flight.add(asked[1])
    elif answered:
        in_flight.discard(answered[1])
    elif re.search(r"-> xdg_toplevel[@#]\d+\.destroy\(\)", line):
        break
print(len(in_flight))
PYTHON
}

# after_answer: what the protocol log shows first once the frame in flight at the desktop's close
# has its answer: "taken down" (the window destroyed) or "focus left" (the keyboard's focus gone
# from the window still up); "answered" while neither, "waiting" before the answer.
after_answer() {
    python3 - "$SESSION_DIR/app.log" <<'PYTHON'
import re, sys
event = r"\] (?:\{[^}]*\} )?"
in_flight, waited_for, state = set(), None, "waiting"
for line in open(sys.argv[1], errors="replace"):
    asked = re.search(r"-> wl_surface[@#]\d+\.frame\(new id wl_callback[@#](\d+)\)", line)
    done = re.search(event + r"wl_callback[@#](\d+)\.done\(", line)
    if asked:
        in_flight.add(asked[1])
    elif waited_for is None and done:
        in_flight.discard(done[1])
    elif waited_for is None and re.search(event + r"xdg_toplevel[@#]\d+\.close\(", line):
        waited_for = set(in_flight)
    elif state == "waiting" and done and done[1] in waited_for:
        state = "answered"
    elif state == "answered" and re.search(r"-> xdg_toplevel[@#]\d+\.destroy\(\)", line):
        state = "taken down"
        break
    elif state == "answered" and re.search(event + r"wl_keyboard[@#]\d+\.leave\(", line):
        state = "focus left"
        break
print(state)
PYTHON
}
answer_came() { [ "$(after_answer)" != waiting ]; }
program_ended() { ! app_running; }

session_start sway --name wayland-close
session_run_program WAYLAND_DEBUG=1 "$PROGRAM"
type_text 'abc'
# A workspace that is not shown gets no answers to its frames; the window, moved there, draws
# the focus it loses in one more frame.
session_as swaymsg "[pid=$APP_PID] move to workspace 2" >/dev/null
sleep 0.5
expect_eq "$(frames_in_flight)" 1 "moved to a workspace not shown, the window has a frame in flight"

window_gone() { ! tree_window Glimmox >/dev/null; }
if [ "$(printf '%s\n' "$FIRST_FIXED_QT" "$QT_VERSION" | sort -V | head -n 1)" = "$FIRST_FIXED_QT" ]; then
    session_as swaymsg "[pid=$APP_PID] kill" >/dev/null
    wait_for program_ended || fail "closed by the desktop with a frame in flight, the program did not end"
    status=0
    wait "$APP_PID" || status=$?
    expect_eq "$status" 0 "closed with its frame in flight, the toolkit's own close ends with status 0"
    expect_eq "$(frames_in_flight)" 1 "the toolkit takes the window down with its frame in flight"
    window_gone || fail "closed with its frame in flight, the window is still on the desktop"
    pass "closed with its frame in flight, the window is gone"
else
    session_as swaymsg "[pid=$APP_PID] kill" >/dev/null
    sleep 0.3
    app_running || fail "closed by the desktop, the program ended with its frame still in flight"
    pass "closed by the desktop, the window waits for its frame's answer"
    # Shown, the window gets its answer and goes at once. Gone only by the give-up, it would still
    # be there when the user, a moment later, turns back to the first workspace.
    session_as swaymsg workspace 2 >/dev/null
    wait_for answer_came || fail "shown again, the window got no answer to its frame"
    sleep 0.1
    session_as swaymsg workspace 1 >/dev/null
    wait_for program_ended || fail "shown again, the window answered its frame and still did not close"
    expect_eq "$(after_answer)" "taken down" \
        "shown again, the window goes on its frame's answer, before the user turns away"
    status=0
    wait "$APP_PID" || status=$?
    expect_eq "$status" 0 "once its frame is answered the program ends with status 0"
    expect_eq "$(frames_in_flight)" 0 "the window is taken down with no frame in flight"
fi

# Closed on a workspace that stays hidden, the window never gets its answer; the program ends all
# the same, a moment later.
session_run_program WAYLAND_DEBUG=1 "$PROGRAM"
session_as swaymsg "[pid=$APP_PID] move to workspace 3" >/dev/null
sleep 0.5
expect_eq "$(frames_in_flight)" 1 "moved to another workspace not shown, a frame is in flight"
session_as swaymsg "[pid=$APP_PID] kill" >/dev/null
wait_for program_ended || fail "closed where its frame is never answered, the program did not end"
status=0
wait "$APP_PID" || status=$?
expect_eq "$status" 0 "closed where its frame is never answered, the program ends with status 0"
