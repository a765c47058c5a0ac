#!/bin/sh
# Runs one test executable with a fresh home of its own, so that no test
# touches the real settings, autostart or data folders, and with the
# offscreen platform, so that no display is needed. Sounds go to a sound
# server that is not there (a test that wants one starts its own), so no
# test plays on a real device.
home="$1"; shift
rm -rf "$home"
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/runtime" "$home/tmp"
chmod 700 "$home" "$home/runtime" "$home/tmp"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" \
       QT_QPA_PLATFORM=offscreen PULSE_SERVER="unix:$home/runtime/no-sound-server"
exec "$@"
