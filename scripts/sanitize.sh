#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (-DOC_SANITIZE=ON) into build-asan/ (or $OC_BUILD_DIR), through ccache as
# build.sh does, then runs the whole suite there with leak detection.
# Undefined behaviour, a bad memory access or a leak of our own fails its
# test; leaks inside Qt and the system's libraries, named in
# cmake/sanitizers/lsan.supp, are listed at the end but do not fail.
#
#   scripts/sanitize.sh [ctest arguments…]
#
# OC_JOBS sets the parallel jobs of the build and of ctest (default: the
# core count). The deliberate-crash tests skip themselves in this build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export OC_BUILD_DIR="${OC_BUILD_DIR:-$root/build-asan}"
export OC_CMAKE_ARGS="-DOC_SANITIZE=ON ${OC_CMAKE_ARGS:-}"
jobs="${OC_JOBS:-$(nproc)}"
export OC_JOBS="$jobs"

started=$SECONDS
"$root/scripts/build.sh"
built=$SECONDS

cd "$OC_BUILD_DIR"
status=0
ctest -j "$jobs" --output-on-failure "$@" || status=$?
echo "Build $(( (built - started) / 60 )) min, tests $(( (SECONDS - built) / 60 )) min."

# Every test's output, passed or failed, is in ctest's log; each program
# prints the suppressions it used when it ends (print_suppressions=1).
log="$OC_BUILD_DIR/Testing/Temporary/LastTest.log"
if [ -f "$log" ]; then
  awk '
    /^Suppressions used:/ { inside = 1; next }
    inside && /^ *count +bytes +template/ { next }
    inside && /^-+$/ { inside = 0; next }
    inside && NF == 3 { programs[$3]++; leaks[$3] += $1; bytes[$3] += $2; next }
    inside { inside = 0 }
    END {
      n = 0
      for (t in programs) n++
      if (n == 0) { print "Suppressed leaks: none."; exit }
      print "Suppressed leaks (inside Qt and system libraries; they do not fail a test):"
      printf "  %8s %8s %12s  %s\n", "programs", "leaks", "bytes", "suppression"
      for (t in programs)
        printf "  %8d %8d %12d  %s\n", programs[t], leaks[t], bytes[t], t | "sort -k3,3nr"
      close("sort -k3,3nr")
    }' "$log"
fi
exit "$status"
