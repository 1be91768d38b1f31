#!/bin/sh
# The built program end to end, in the X server that with_x.sh provides:
# where the window opens and with which title, a picture of the start, and
# that Ctrl+Q and the window manager's close both end it with exit code 0.
# Usage: end_to_end.sh path/to/vellumar screenshot-directory
#
# Every wait gives up after $limit seconds, saying what it waited for.
# Windows come and go all the time (the toolkit's, the window manager's),
# and an X client that asks about one just as it goes gets an X error, on
# which xdotool and xprop exit. So the program's window is found in the
# window manager's list of the windows it manages, not by walking the whole
# window tree, and a query that fails is asked again, not trusted once.
set -eu
program=$1
shots=$2
title="Vellumar - a KJV Bible Viewer"
limit=30
pid=
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Failures are told here, also from inside a check whose errors are kept.
exec 3>&2

fail() {
    echo "FAIL: $*" >&3
    [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
    exit 1
}

# Runs a check until it holds. Once $limit seconds have passed it fails,
# naming what it waited for, after the errors of the last try.
wait_for() {
    what=$1
    shift
    deadline=$(($(date +%s) + limit))
    until "$@" 2>"$work/errors"; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            cat "$work/errors" >&3
            fail "gave up after $limit s waiting for $what"
        fi
        sleep 0.05
    done
}

# An ended child stays a zombie until it is waited for.
running() {
    state=$(ps -o stat= -p "$pid") || return 1
    case $state in Z*) return 1 ;; esac
}

ended() {
    ! running
}

# The program's main window: the managed window that carries its pid.
window_managed() {
    running || fail "the program ended before its window was shown"
    clients=$(xprop -root _NET_CLIENT_LIST | sed -n 's/^.*# //p' | tr , ' ')
    for w in $clients; do
        if [ "$(xprop -id "$w" _NET_WM_PID)" = "_NET_WM_PID(CARDINAL) = $pid" ]; then
            wid=$w
            return 0
        fi
    done
    return 1
}

has_focus() {
    running || fail "the program ended before its window had the focus"
    [ "$(xprop -root _NET_ACTIVE_WINDOW)" = "_NET_ACTIVE_WINDOW(WINDOW): window id # $wid" ]
}

# Starts the program and waits until its window has the focus.
start() {
    "$program" "$@" &
    pid=$!
    wait_for "the program's window to be managed" window_managed
    wait_for "the program's window to have the focus" has_focus
}

# A checksum of the screen, the program's CPU time and the state of each of
# its threads. It is settled once that has not changed over several looks in
# a row and every thread sleeps (one that waits for a CPU counts as busy).
# (import, unlike xwd, asks nothing of the windows on the screen.)
look() {
    import -window root "ppm:$work/screen.ppm" || return 1
    echo "$(cksum <"$work/screen.ppm")" \
        "$(cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { print n }')" \
        "$(sed 's/^.*) \(.\).*/\1/' /proc/"$pid"/task/*/stat 2>/dev/null | tr -d '\n')"
}
same_looks=0
last_look=
settled() {
    running || fail "the program ended before the picture was taken"
    this_look=$(look) || this_look=
    if [ "$this_look" = "$last_look" ]; then
        same_looks=$((same_looks + 1))
    else
        same_looks=0
    fi
    last_look=$this_look
    states=${this_look##* }
    [ "$same_looks" -ge 3 ] && [ -n "$states" ] && [ -z "$(echo "$states" | tr -d S)" ]
}

# A picture of the settled screen, taken again if the screen changed meanwhile.
picture_taken() {
    settled || return 1
    import -window root "$shots/start.png" || return 1
    [ "$(look)" = "$last_look" ]
}

# Sends keys; an X error on the way makes xdotool fail, and it is tried again.
keys_sent() {
    xdotool key "$1"
}

# Waits for the program to end and checks its exit code.
expect_exit_zero() {
    wait_for "$1 to end the program" ended
    rc=0
    wait "$pid" || rc=$?
    pid=
    [ "$rc" -eq 0 ] || fail "$1 ended the program with exit code $rc"
    echo "ok: $1 ends it with exit code 0"
}

# Arguments change nothing the program shows.
start --no-such-option extra
for name in WM_NAME _NET_WM_NAME; do
    shown=$(xprop -id "$wid" "$name") || fail "cannot read the window's $name"
    [ "${shown#* = }" = "\"$title\"" ] || fail "the window's title reads $shown"
done
geometry=$(xwininfo -id "$wid") || fail "cannot read the window's geometry"
value() { echo "$geometry" | sed -n "s/^ *$1: *//p"; }
frame_x=$(($(value "Absolute upper-left X") - $(value "Relative upper-left X")))
frame_y=$(($(value "Absolute upper-left Y") - $(value "Relative upper-left Y")))
[ "$frame_x,$frame_y" = "10,20" ] || fail "window opened at $frame_x,$frame_y"
echo "ok: '$title' opens at 10,20 ($(value Width) x $(value Height) inside the frame)"

wait_for "the screen and the program to settle for the picture" picture_taken
echo "ok: $shots/start.png"

wait_for "Ctrl+Q to be sent" keys_sent ctrl+q
expect_exit_zero "Ctrl+Q"

start
# Openbox closes the active window on Alt+F4, as from its title bar.
wait_for "Alt+F4 to be sent" keys_sent alt+F4
expect_exit_zero "the window manager's close"
