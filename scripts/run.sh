#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the console.
# Arguments go to the console (for example --diagnostics).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
build_dir="${OC_BUILD_DIR:-$root/build}"
app="$(find "$build_dir" -maxdepth 4 -type f -name operator_console_desktop_app -perm -u+x | head -n 1)"
if [ -z "$app" ]; then
  echo "Everything is built; the console program itself is not built yet."
  exit 0
fi
exec "$app" "$@"
