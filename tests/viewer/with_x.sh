#!/bin/sh
# Runs a command in a private X server (Xvfb, on the first free display)
# with the openbox window manager, and tears all three down afterwards.
# Each wait gives up after $limit seconds, saying what it waited for.
# Usage: with_x.sh command [args...]
set -u
limit=30
[ $# -ge 1 ] || { echo "usage: with_x.sh command [args...]" >&2; exit 2; }
command=$1
work=$(mktemp -d)

# An ended child stays a zombie until it is waited for.
running() {
    state=$(ps -o stat= -p "$1") || return 1
    case $state in Z*) return 1 ;; esac
}

# Ends a child: SIGTERM, and SIGKILL if it is still there 10 s later.
stop() {
    kill -TERM "$1" 2>/dev/null || return 0
    deadline=$(($(date +%s) + 10))
    while running "$1"; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            echo "with_x.sh: $2 did not end within 10 s of SIGTERM; killing it" >&2
            kill -KILL "$1" 2>/dev/null
            break
        fi
        sleep 0.05
    done
    wait "$1" 2>/dev/null
}

cleanup() {
    [ -z "${command_pid:-}" ] || stop "$command_pid" "$command"
    [ -z "${wm_pid:-}" ] || stop "$wm_pid" openbox
    [ -z "${x_pid:-}" ] || stop "$x_pid" Xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

give_up() {
    echo "with_x.sh: $1" >&2
    cat "$2" >&2
    exit 1
}

# Xvfb writes the display number and a line feed once it accepts clients.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
x_pid=$!
deadline=$(($(date +%s) + limit))
until [ "$(wc -l <"$work/display")" -ge 1 ]; do
    running "$x_pid" || give_up "Xvfb ended before it gave its display number" "$work/xvfb.log"
    [ "$(date +%s)" -lt "$deadline" ] ||
        give_up "gave up after $limit s waiting for Xvfb's display number" "$work/xvfb.log"
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export GDK_BACKEND=x11
export NO_AT_BRIDGE=1

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once it has claimed the root window.
deadline=$(($(date +%s) + limit))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    running "$wm_pid" || give_up "openbox ended before it took the screen" "$work/openbox.log"
    [ "$(date +%s)" -lt "$deadline" ] ||
        give_up "gave up after $limit s waiting for openbox to take the screen" "$work/openbox.log"
    sleep 0.05
done

# In the background, so that a signal to this script is handled at once
# (the shell runs traps only between commands) and the command is ended too.
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=
exit "$status"
