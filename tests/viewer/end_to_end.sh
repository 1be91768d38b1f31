#!/bin/sh
# The built program end to end, in the X server that with_x.sh provides:
# where the window opens and with which title, a picture of the start, and
# that Ctrl+Q and the window manager's close both end it with exit code 0.
# Usage: end_to_end.sh path/to/vellumar screenshot-directory
set -eu
program=$1
shots=$2
title="Vellumar - a KJV Bible Viewer"
mkdir -p "$shots"

fail() {
    echo "FAIL: $*" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Starts the program and waits until its window has the focus.
start() {
    "$program" "$@" &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    until [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended on its own"
        sleep 0.05
    done
}

# Waits for the program to end and checks its exit code.
expect_exit_zero() {
    rc=0
    wait "$pid" || rc=$?
    pid=
    [ "$rc" -eq 0 ] || fail "$1 ended the program with exit code $rc"
    echo "ok: $1 ends it with exit code 0"
}

# Arguments change nothing the program shows.
start --no-such-option extra
[ "$(xdotool getwindowname "$wid")" = "$title" ] || fail "title is '$(xdotool getwindowname "$wid")'"
geometry=$(xwininfo -id "$wid")
value() { echo "$geometry" | sed -n "s/^ *$1: *//p"; }
frame_x=$(($(value "Absolute upper-left X") - $(value "Relative upper-left X")))
frame_y=$(($(value "Absolute upper-left Y") - $(value "Relative upper-left Y")))
[ "$frame_x,$frame_y" = "10,20" ] || fail "window opened at $frame_x,$frame_y"
echo "ok: '$title' opens at 10,20 ($(value Width) x $(value Height) inside the frame)"

# Give the view a moment to paint before the picture is taken.
sleep 0.5
import -window root "$shots/start.png"
echo "ok: $shots/start.png"

xdotool key ctrl+q
expect_exit_zero "Ctrl+Q"

start
# Openbox closes the active window on Alt+F4, as from its title bar.
xdotool key alt+F4
expect_exit_zero "the window manager's close"
