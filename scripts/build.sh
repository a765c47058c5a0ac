#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything into
# build/ (or $OC_BUILD_DIR). ccache keeps its cache outside the clone and
# hits across clones in different folders.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

build_dir="${OC_BUILD_DIR:-$root/build}"
export CCACHE_BASEDIR="$(dirname "$root")"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="time_macros,include_file_mtime,include_file_ctime"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

jobs="${OC_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${OC_BUILD_TYPE:-RelWithDebInfo}"
cmake --build "$build_dir" -j "$jobs"
