#!/usr/bin/env bash
# Try the console by hand without the service. Builds everything (as run.sh
# does), starts the chat-server stand-in on 127.0.0.1 (TLS port $OC_TRY_PORT,
# default 18443) and the console pointed at it, with a temporary home and
# settings folder that is removed afterwards. Log in with any account name,
# operator login and password; a few seconds later a visitor arrives, calls
# and writes, and answers what you write. Presence changes (Away, Online)
# are confirmed, and error reports are taken on the error-report route
# (OC_ERROR_REPORT_BASE_URL points at the stand-in). The stand-in's account
# of the session is printed here. Closing the console ends the stand-in too.
# Arguments go to the console (for example --diagnostics).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
build_dir="${OC_BUILD_DIR:-$root/build}"
find_program() {
  find "$build_dir" -maxdepth 5 -type f -name "$1" -perm -u+x | head -n 1
}
app="$(find_program operator_console_desktop_app)"
stand_in="$(find_program chat_server_stand_in)"
if [ -z "$app" ] || [ -z "$stand_in" ]; then
  echo "The console program or the stand-in is not built yet."
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start this from a desktop session (or under xvfb-run for a look without one)."
  exit 1
fi

home="$(mktemp -d "${TMPDIR:-/tmp}/oc-try.XXXXXX")"
chmod 700 "$home"
log="$home/stand-in.log"
"$stand_in" --port "${OC_TRY_PORT:-18443}" >"$log" 2>&1 &
stand_in_pid=$!
tail_pid=""
cleanup() {
  [ -n "$tail_pid" ] && kill "$tail_pid" 2>/dev/null || true
  kill "$stand_in_pid" 2>/dev/null && wait "$stand_in_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT

for _ in $(seq 1 600); do
  grep -qx 'Ready.' "$log" && break
  if ! kill -0 "$stand_in_pid" 2>/dev/null; then
    cat "$log"
    exit 1
  fi
  sleep 0.1
done
if ! grep -qx 'Ready.' "$log"; then
  echo "The stand-in did not start in time:"
  cat "$log"
  exit 1
fi
tail -n +1 -f "$log" &
tail_pid=$!

# The stand-in prints "export NAME=VALUE" for each service endpoint and its CA bundle.
while IFS='=' read -r name value; do
  name="${name#export }"
  [[ "$name" =~ ^OC_[A-Z0-9_]+$ ]] && export "$name=$value"
done < <(grep '^export OC_' "$log")
if [ -z "${OC_ERROR_REPORT_BASE_URL:-}" ] || [ -z "${OC_EXTRA_CA_BUNDLE:-}" ]; then
  echo "The stand-in did not name its error-report route or its CA bundle:"
  cat "$log"
  exit 1
fi

# A home of its own, while the display, its authority and the session bus stay reachable.
export XAUTHORITY="${XAUTHORITY:-$HOME/.Xauthority}"
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ "${WAYLAND_DISPLAY#/}" = "$WAYLAND_DISPLAY" ] && [ -n "${XDG_RUNTIME_DIR:-}" ]; then
  export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
fi
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/runtime" "$home/tmp"
chmod 700 "$home/runtime" "$home/tmp"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp"
status=0
"$app" "$@" || status=$?
exit "$status"
