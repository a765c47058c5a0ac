#!/bin/sh
# check-debian-package.sh DEB VERSION DESKTOP_ID
# Extracts the Debian package into a temporary folder (no root needed) and
# checks its files and its control fields.
set -eu
deb="$1"; version="$2"; id="$3"
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
[ -f "$deb" ] || fail "no package $deb"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"

# Everything under /usr, the program's own files under /usr/share/QuorvaneConsole.
[ "$(ls -A "$tmp/root")" = usr ] || fail "files outside /usr: $(ls -A "$tmp/root")"
program="$tmp/root/usr/bin/operator_console_desktop_app"
[ -x "$program" ] || fail "no program"
[ "$(ls -A "$tmp/root/usr/bin")" = operator_console_desktop_app ] || fail "more than the program in bin/"
readelf -S "$program" | grep -q '\.debug_' && fail "the program is not stripped"
data="$tmp/root/usr/share/QuorvaneConsole"
[ "$(find "$data/sound" -name '*.wav' -type f | wc -l)" -eq 10 ] || fail "not the ten sounds"
[ "$(readlink "$data/lex/English (USA)/en_US.dic")" = /usr/share/hunspell/en_US.dic ] || fail "no en_US link"
[ "$(readlink "$data/lex/English (USA)/en_US.aff")" = /usr/share/hunspell/en_US.aff ] || fail "no en_US link"
for file in "applications/$id.desktop" "metainfo/$id.metainfo.xml" "icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$tmp/root/usr/share/$file" ] || fail "no $file"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$tmp/root/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  [ -f "$png" ] || fail "no $size px icon"
done
grep -qx 'Exec=operator_console_desktop_app' "$tmp/root/usr/share/applications/$id.desktop" || fail "Exec"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvane-console ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = net ] || fail "Section: $(field Section)"
depends="$(field Depends)"
for package in libqt6core6 libqt6widgets6 libqt6network6 libqt6svg6 libssl3 libhunspell-1.7-0 libpulse0 \
               hunspell-en-us fonts-noto-core fonts-noto-color-emoji; do
  echo "$depends" | tr ',' '\n' | sed 's/^ *//' | grep -q "^$package\( \|$\)" || fail "Depends lacks $package: $depends"
done
echo "ok: $(field Package) $(field Version) $(field Architecture), $(du -k "$deb" | cut -f1) KiB"
