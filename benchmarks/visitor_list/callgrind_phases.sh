#!/bin/sh
# Runs the visitor list benchmark under callgrind and prints, for each step
# and visitor count, the instructions per unit of the step's goal (per event,
# per row x log2 rows, per cell, ...): figures that do not depend on the
# machine's load. Arguments: the visitor counts (default 1000 10000 100000).
# Needs a built build/benchmarks/oc_bench_visitor_list and valgrind.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$out/cg.out" "$root/build/benchmarks/oc_bench_visitor_list" "$@" >"$out/log" 2>&1 ||
    { cat "$out/log"; exit 1; }
for dump in "$out"/cg.out.*; do
    step=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    total=$(sed -n "s/^totals: //p" "$dump")
    [ -n "$step" ] && echo "$step $total"
done | awk '{ printf "%-18s %7d  %12.1f Ir/unit\n", $1, $2, $4 / $3 }' | sort -k1,1 -k2,2n
