#!/usr/bin/env bash
# Measures what CI pays for this tree: a fresh clone of HEAD in a temporary
# folder, on two cores with two jobs, running the README's test command.
#
#   scripts/measure-build.sh          ccache off: the clean-build cost
#   scripts/measure-build.sh --warm   ccache on: one clone fills the cache,
#                                     a second clone in another folder is timed
#
# Prints the build time, the test time and the CPU time each took.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="cold"
case "${1:-}" in
  "") ;;
  --warm) mode="warm" ;;
  *) echo "usage: $0 [--warm]" >&2; exit 2 ;;
esac

"$root/scripts/setup.sh"
work="$(mktemp -d /tmp/oc-measure.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Runs a command on cores 0 and 1 with two jobs; writes "wall user system"
# seconds into the file named by the first argument.
timed() {
  local out="$1"; shift
  /usr/bin/time -f "%e %U %S" -o "$out" taskset -c 0,1 env OC_JOBS=2 "$@"
}

# The measured build's own ccache results, from its stats log (other builds
# on the machine share the cache and its global counters).
ccache_summary() {
  awk '/^# / { file = $2 }
       $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits++ }
       $1 == "cache_miss" { misses++; missed[misses] = file }
       END {
         printf "ccache: %d hits, %d misses (%.0f %% hits)\n", hits, misses, (hits + misses) ? 100 * hits / (hits + misses) : 0
         for (i = 1; i <= misses && i <= 10; i++) printf "  missed: %s\n", missed[i]
       }' "$1"
}

if [ "$mode" = "warm" ]; then
  git clone -q "$root" "$work/fill/main"
  echo "Filling ccache from $work/fill/main ..."
  timed "$work/fill.time" bash "$work/fill/main/scripts/build.sh" > "$work/fill.log" 2>&1
else
  export CCACHE_DISABLE=1
fi

git clone -q "$root" "$work/measured/main"
[ "$mode" = "warm" ] && export CCACHE_STATSLOG="$work/ccache-stats.log"
clone="$work/measured/main"
echo "Building $clone ($mode, 2 cores, 2 jobs) ..."
timed "$work/build.time" bash "$clone/scripts/build.sh" > "$work/build.log" 2>&1 \
  || { tail -n 40 "$work/build.log"; exit 1; }
echo "Running the tests ..."
test_status=0
timed "$work/test.time" bash "$clone/scripts/test.sh" > "$work/test.log" 2>&1 || test_status=$?
grep -E "tests passed|tests failed" "$work/test.log" || true
# The clone goes when the script ends: name what failed, with its output.
if [ "$test_status" -ne 0 ]; then
  sed -n '/The following tests FAILED/,$p' "$work/test.log"
  cp "$work/test.log" /tmp/oc-measure-failed-tests.log
  echo "whole test output: /tmp/oc-measure-failed-tests.log"
fi

# GNU time puts "Command exited with non-zero status N" before its figures
# when the command fails: the figures are the last line.
read -r bw bu bs < <(tail -n 1 "$work/build.time")
read -r tw tu ts < <(tail -n 1 "$work/test.time")
awk -v bw="$bw" -v bu="$bu" -v bs="$bs" -v tw="$tw" -v tu="$tu" -v ts="$ts" -v mode="$mode" 'BEGIN {
  printf "mode: %s\n", mode
  printf "build: %6.1f min wall, %6.1f min CPU (%.1f user + %.1f system)\n", bw/60, (bu+bs)/60, bu/60, bs/60
  printf "tests: %6.1f min wall, %6.1f min CPU\n", tw/60, (tu+ts)/60
  printf "total: %6.1f min wall, %6.1f min CPU\n", (bw+tw)/60, (bu+bs+tu+ts)/60
}'
if [ "$mode" = "warm" ]; then
  ccache_summary "$CCACHE_STATSLOG"
fi
if [ -f "$clone/build/.ninja_log" ]; then
  # One row per step: ninja logs a step once per output, the absolute
  # spellings of outputs repeat the relative ones.
  awk 'NR > 1 && $4 !~ /^\// && !seen[$1 " " $2 " " $3]++ { printf "%7.1f %s\n", ($2 - $1) / 1000, $4 }' \
    "$clone/build/.ninja_log" | sort -rn > "$work/steps.txt"
  echo "slowest steps (s):"
  sed -n 1,8p "$work/steps.txt"
  # Where the build time goes: step seconds summed per folder of the tree
  # (object and generated files counted with the component that owns them).
  echo "busiest folders (step seconds):"
  awk '{ path = $2; sub(/\/CMakeFiles\/.*/, "", path); sub(/\/[^\/]*_autogen\/.*/, "", path)
         if (path == $2) sub(/\/[^\/]*$/, "", path)
         sum[path] += $1 }
       END { for (p in sum) printf "%7.1f %s\n", sum[p], p }' "$work/steps.txt" | sort -rn | sed -n 1,25p
fi
exit "$test_status"
