#!/bin/sh
# Size of a stripped executable by kind of content.
#   sh bench/size_report.sh build/viewer/vellumar
set -eu
[ $# -eq 1 ] || { echo "usage: size_report.sh EXECUTABLE" >&2; exit 2; }
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
strip -o "$tmp" "$1"
echo "$1, stripped: $(stat -c %s "$tmp") bytes"
size -A "$tmp" | awk '
    $1 ~ /^\.(text|init|fini|plt)/                { code += $2; next }
    $1 ~ /^\.(rodata|eh_frame|gcc_except_table)/  { rodata += $2; next }
    $1 ~ /^\.(data|got|init_array|fini_array|dynamic)/ { reldata += $2; next }
    $1 ~ /^\.(rela|relr)/                         { relocs += $2; printf "  %-14s %9d\n", $1, $2; next }
    $1 ~ /^\.(bss|tbss)/                          { bss += $2; next }
    $1 ~ /^\./                                    { other += $2 }
    END {
        printf "  code                 %9d\n", code
        printf "  read-only data       %9d\n", rodata
        printf "  data with pointers   %9d  (.data.rel.ro, .got, .data, ...)\n", reldata
        printf "  relocations          %9d\n", relocs
        printf "  symbols, notes, ...  %9d\n", other
        printf "  bss (not in file)    %9d\n", bss
    }'
echo "  readelf -r lines:    $(readelf -r "$tmp" | wc -l)"
echo "  RELA entries:        $(readelf -r "$tmp" | grep -c 'R_X86_64_' || true)"
