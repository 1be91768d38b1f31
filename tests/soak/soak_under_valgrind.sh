#!/bin/sh
# A short GUI soak under valgrind's memcheck, in a private Xvfb with openbox:
# no memory error and no definite leak may remain once the toolkit's own are
# suppressed (valgrind.supp beside this script). Exits non-zero otherwise,
# and also when the run takes longer than 120 s plus 1 s a step.
#   sh tests/soak/soak_under_valgrind.sh [BUILD_DIR] [STEPS] [SEED]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
steps=${2:-300}
seed=${3:-3}
limit=$((120 + steps))
log=$(mktemp)
trap 'rm -f "$log"' EXIT
timeout --kill-after=20 "$limit" sh "$here/../viewer/with_x.sh" valgrind --tool=memcheck \
    --error-exitcode=3 --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --num-callers=40 --suppressions="$here/valgrind.supp" \
    --log-file="$log" "$build/tests/soak/gui_soak" "$steps" "$seed" && status=0 || status=$?
grep -E "definitely lost|indirectly lost|possibly lost|ERROR SUMMARY|suppressed:" "$log" |
    sed 's/^==[0-9]*== *//'
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "the soak of $steps steps under memcheck did not end within $limit s" >&2
    exit 1
fi
[ "$status" -eq 0 ] || { cat "$log" >&2; echo "memcheck failed (status $status)" >&2; exit 1; }
