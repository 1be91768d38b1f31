#!/bin/sh
# Whole-process time and peak memory of writing out every chapter: ours
# against the same work by Debian's bible-kjv, alternating the two.
#   sh bench/compare_print_all.sh [BUILD_DIR] [ROUNDS]
set -eu
build=${1:-build}
rounds=${2:-50}
bible=$(PATH=$PATH:/usr/games command -v bible) || { echo "bible (bible-kjv) is not installed" >&2; exit 1; }
"$build/bench/run_alternating" -n "$rounds" -- \
    "$build/bench/print_all_chapters" -- \
    "$bible" -l100000 'Gen1:1-Rev22:21'
