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
# OC_CMAKE_ARGS: further settings, for example -DOC_SANITIZE=ON (docs/build.md).
# shellcheck disable=SC2086
# OC_WARNINGS_AS_ERRORS=ON (CI) makes a warning of our own code an error.
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${OC_BUILD_TYPE:-RelWithDebInfo}" \
  -DOC_WARNINGS_AS_ERRORS="${OC_WARNINGS_AS_ERRORS:-OFF}" ${OC_CMAKE_ARGS:-}
cmake --build "$build_dir" -j "$jobs"
