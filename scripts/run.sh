#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the console.
# Arguments go to the console (for example --diagnostics).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
build_dir="${OC_BUILD_DIR:-$root/build}"
app="$build_dir/operator_console/operator_console_desktop_app/operator_console_app/operator_console_desktop_app"
if [ ! -x "$app" ]; then
  echo "The console program was not built: $app is missing." >&2
  exit 1
fi
exec "$app" "$@"
