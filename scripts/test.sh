#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through
# CTest. Extra arguments go to ctest (for example -L qtaux_core or -R Tr).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
build_dir="${OC_BUILD_DIR:-$root/build}"
cd "$build_dir"
ctest --output-on-failure -j "${OC_JOBS:-$(nproc)}" "$@"
