#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with Clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $OC_FUZZ_BUILD_DIR), then
# runs each one for $OC_FUZZ_SECONDS seconds (default 60), starting from its
# seeds in fuzz/corpus/ and keeping what it finds in build-fuzz/corpus/.
# A harness that crashes stops the script and leaves its input beside it.
# Arguments name the harnesses to run (default: all); more libFuzzer options
# go in $OC_FUZZ_OPTIONS. Needs clang++ (not part of the default setup).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is not installed; the harnesses need Clang's libFuzzer." >&2
  exit 1
fi
"$root/scripts/setup.sh"

build_dir="${OC_FUZZ_BUILD_DIR:-$root/build-fuzz}"
export CCACHE_BASEDIR="$(dirname "$root")"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="time_macros,include_file_mtime,include_file_ctime"
jobs="${OC_JOBS:-$(nproc)}"
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=(fuzz_NetworkUnit fuzz_EventStream fuzz_ServerEvent fuzz_DispatchResponse fuzz_UserAgent fuzz_Referrer
             fuzz_SafeHtml fuzz_HrefTokenizer fuzz_WavReader fuzz_LiveUpdateReply)
fi

CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOC_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build "$build_dir" -j "$jobs" --target "${harnesses[@]}"

for harness in "${harnesses[@]}"; do
  corpus="$build_dir/corpus/$harness"
  mkdir -p "$corpus"
  echo "== $harness (${OC_FUZZ_SECONDS:-60} s)"
  # shellcheck disable=SC2086
  (cd "$build_dir" && "$build_dir/fuzz/$harness" -max_total_time="${OC_FUZZ_SECONDS:-60}" -max_len=65536 \
     -timeout=10 -rss_limit_mb=4096 ${OC_FUZZ_OPTIONS:-} "$corpus" "$root/fuzz/corpus/$harness")
done
