#!/bin/sh
# check-run-installer.sh RUN VERSION DESKTOP_ID
# Runs the self-extracting installer with a temporary home, as a user
# without root (nobody when the test runs as root), and starts the
# installed program; then once more into a folder whose name needs quoting
# in the launcher.
set -eu
run="$1"; version="$2"; id="$3"
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
[ -f "$run" ] || fail "no installer $run"
# In /tmp: the test's own temporary folder is closed to other users.
home="$(mktemp -d /tmp/oc-run-installer.XXXXXX)"
trap 'rm -rf "$home"' EXIT
cp "$run" "$home/setup.run"
chmod 755 "$home" "$home/setup.run"
mkdir -p "$home/.local/share" "$home/runtime" "$home/tmp"
chmod 700 "$home/.local/share" "$home/runtime" "$home/tmp"
as_user() {
  set -- env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" "$@"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$home"
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
  else
    "$@"
  fi
}

# No arguments, as live update starts it: into ~/.local.
as_user "$home/setup.run" > "$home/install.log" 2>&1 || { cat "$home/install.log"; fail "the installer failed"; }
program="$home/.local/bin/operator_console_desktop_app"
[ -x "$program" ] || fail "no program in ~/.local/bin"
[ -d "$home/.local/share/QuorvaneConsole/sound" ] || fail "no sounds"
[ "$(stat -c %a "$home/.local/share")" = 700 ] || fail "the installer changed ~/.local/share's permissions"
out="$(as_user env QT_QPA_PLATFORM=offscreen "$program" --version)" || fail "the installed program failed: $out"
[ "$out" = "QuorvaneConsole $version" ] || fail "--version: $out"
# An installed program starts at login by default, and its entry names it.
autostart="$home/.config/autostart/QuorvaneConsole.desktop"
grep -qx "Exec=\"$program\" --autostart" "$autostart" || fail "start at login: $(cat "$autostart" 2>&1)"
entry="$home/.local/share/applications/$id.desktop"
grep -qx "Exec=\"$program\"" "$entry" || fail "the launcher does not name the installed program: $(grep Exec "$entry")"
desktop-file-validate "$entry" || fail "desktop-file-validate"

# --prefix with a blank, a quote and a dollar sign.
prefix="$home/my \"apps\" \$x"
as_user "$home/setup.run" "--prefix=$prefix" > "$home/install.log" 2>&1 || { cat "$home/install.log"; fail "the installer failed with --prefix"; }
[ -x "$prefix/bin/operator_console_desktop_app" ] || fail "no program under --prefix"
expected='Exec="'"$home"'/my \\"apps\\" \\$x/bin/operator_console_desktop_app"'
grep -qxF "$expected" "$prefix/share/applications/$id.desktop" \
  || fail "quoted Exec: $(grep Exec "$prefix/share/applications/$id.desktop"), expected $expected"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate with --prefix"
echo "ok: $(du -k "$run" | cut -f1) KiB"
