#!/bin/sh
# Start-up of the viewer against the floor program: exec until the main
# window is mapped and the process idle, and peak resident memory; median
# of alternated runs, in a private Xvfb with openbox.
#   sh bench/measure_startup.sh [BUILD_DIR] [ROUNDS] [breakdown]
# With "breakdown", the floor is also run with each piece of the viewer's
# content put back (book names, readme, icon), to see what each one costs.
# GTK's animations and caret blinking are switched off for both programs
# (through a private settings.ini), so that "idle" is not put off by them.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
rounds=${2:-30}
breakdown=${3:-}
floor=$build/bench/startup_floor
set -- -- "$build/viewer/vellumar" -- "$floor"
if [ "$breakdown" = breakdown ]; then
    set -- "$@" -- "$floor" --books -- "$floor" --readme -- "$floor" --icon \
        -- "$floor" --books --readme --icon
fi
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/gtk-3.0"
printf '[Settings]\ngtk-enable-animations=false\ngtk-cursor-blink=false\n' \
    >"$config/gtk-3.0/settings.ini"
XDG_CONFIG_HOME=$config sh "$here/../tests/viewer/with_x.sh" \
    "$build/bench/startup_probe" -n "$rounds" -q 250 "$@"
