#!/bin/sh
# Rebuilds kjv.txt from Debian's bible-kjv-text, read through the `bible`
# command of bible-kjv:  sh store/data/rebuild_kjv.sh > store/data/kjv.txt
#
# `bible` prints a heading line per chapter ("1 Samuel 3") and one line per
# verse ("  4 That the LORD called Samuel: ..."). This turns that into one
# line per verse, "<book> <chapter>:<verse> <text>", keeping the verse text
# byte for byte.
set -eu
command -v bible >/dev/null 2>&1 || {
    echo "rebuild_kjv.sh: needs the 'bible' command (apt-get install bible-kjv)" >&2
    exit 1
}
LC_ALL=C bible -l100000 'Gen1:1-Rev22:21' | LC_ALL=C awk '
    /^$/ { next }
    /^  [0-9]+ / {
        if (heading == "") { print "verse before any chapter heading: " $0 > "/dev/stderr"; exit 1 }
        line = substr($0, 3)
        sp = index(line, " ")
        printf "%s:%s %s\n", heading, substr(line, 1, sp - 1), substr(line, sp + 1)
        next
    }
    /^[1-3A-Z][A-Za-z ]* [0-9]+$/ { heading = $0; next }
    { print "unexpected line: " $0 > "/dev/stderr"; exit 1 }
'
