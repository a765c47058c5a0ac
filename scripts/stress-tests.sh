#!/usr/bin/env bash
# Runs the whole test suite RUNS times (default 20) at JOBS parallel jobs
# (default twice the core count) while a CPU hog keeps every core busy, then
# lists each test that failed with how many runs it failed in. Ends with exit
# code 1 when any test failed. Builds everything first, as test.sh does.
#
#   scripts/stress-tests.sh [RUNS] [JOBS]
#
# OC_STRESS_HOGS sets the number of busy loops (default: one per core). The
# output of every run that failed is kept in <build>/stress-tests/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cores="$(nproc)"
runs="${1:-20}"
jobs="${2:-$((2 * cores))}"
hogs="${OC_STRESS_HOGS:-$cores}"
for value in "$runs" "$jobs" "$hogs"; do
  if ! [[ "$value" =~ ^[0-9]+$ ]] || [ "$value" -lt 1 ]; then
    echo "Usage: $0 [RUNS] [JOBS]  (positive whole numbers; OC_STRESS_HOGS likewise)" >&2
    exit 2
  fi
done

"$root/scripts/build.sh"
build_dir="${OC_BUILD_DIR:-$root/build}"
log_dir="$build_dir/stress-tests"
rm -rf "$log_dir"
mkdir -p "$log_dir"

hog_pids=()
ctest_pid=""
stop_hogs() {
  if [ -n "$ctest_pid" ]; then
    kill "$ctest_pid" 2>/dev/null || true
    wait "$ctest_pid" 2>/dev/null || true
    ctest_pid=""
  fi
  for pid in "${hog_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${hog_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  hog_pids=()
}
trap stop_hogs EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for _ in $(seq "$hogs"); do
  sh -c 'while :; do :; done' &
  hog_pids+=("$!")
done

declare -A failures=()
failed_runs=0
echo "Stress: $runs run(s) of the suite at $jobs jobs, $hogs busy loop(s) on $cores core(s)."
for run in $(seq "$runs"); do
  log="$log_dir/run-$run.log"
  started=$SECONDS
  status=0
  # In the background, so that a signal to this script is handled at once.
  (cd "$build_dir" && exec ctest --output-on-failure -j "$jobs") >"$log" 2>&1 &
  ctest_pid=$!
  wait "$ctest_pid" || status=$?
  ctest_pid=""
  # CTest lists the failed tests as "  12 - name (Failed)" after this line.
  failed="$(sed -n '/^The following tests FAILED:/,$p' "$log" \
            | sed -n 's/^[[:space:]]*[0-9][0-9]* - \([^ ]*\) (.*$/\1/p')"
  if [ -z "$failed" ] && [ "$status" -ne 0 ]; then
    failed="(ctest exit code $status, see $log)"
  fi
  if [ -z "$failed" ]; then
    echo "Run $run/$runs: passed ($((SECONDS - started)) s)"
    rm -f "$log"
    continue
  fi
  failed_runs=$((failed_runs + 1))
  echo "Run $run/$runs: FAILED ($((SECONDS - started)) s): $(echo "$failed" | tr '\n' ' ')"
  while IFS= read -r name; do
    failures["$name"]=$((${failures["$name"]:-0} + 1))
  done <<<"$failed"
done

stop_hogs
if [ "$failed_runs" -eq 0 ]; then
  echo "All $runs run(s) passed."
  exit 0
fi
echo "$failed_runs of $runs run(s) failed. Failed tests (runs failed in):"
for name in "${!failures[@]}"; do
  printf '  %s: %d\n' "$name" "${failures[$name]}"
done | sort
echo "Logs of the failed runs: $log_dir"
exit 1
