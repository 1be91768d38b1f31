#!/bin/sh
# A short GUI soak under valgrind's memcheck, in a private Xvfb with openbox:
# no memory error and no definite leak may remain once the toolkit's own are
# suppressed (valgrind.supp beside this script). Exits non-zero otherwise.
#   sh tests/soak/soak_under_valgrind.sh [BUILD_DIR] [STEPS] [SEED]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
steps=${2:-300}
seed=${3:-3}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
sh "$here/../viewer/with_x.sh" valgrind --tool=memcheck --error-exitcode=3 \
    --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --num-callers=40 --suppressions="$here/valgrind.supp" --log-file="$log" \
    "$build/tests/soak/gui_soak" "$steps" "$seed" && status=0 || status=$?
grep -E "definitely lost|indirectly lost|possibly lost|ERROR SUMMARY|suppressed:" "$log" |
    sed 's/^==[0-9]*== *//'
[ "$status" -eq 0 ] || { cat "$log" >&2; echo "memcheck failed (status $status)" >&2; exit 1; }
