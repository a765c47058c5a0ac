#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache lld git ca-certificates openssl
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-5compat-dev qt6-tools-dev qt6-l10n-tools
  qt6-httpserver-dev qt6-websockets-dev libqt6opengl6-dev
  libhunspell-dev hunspell-en-us
  hunspell-en-gb hunspell-de-de hunspell-es hunspell-fr-classical hunspell-hu hunspell-ro
  hunspell-ru hunspell-tr hunspell-uk hunspell-vi
  libswresample-dev libavutil-dev libssl-dev libpulse-dev pulseaudio pulseaudio-utils dbus-daemon
  libx11-dev libxss-dev libxcb1-dev
  qt6-translations-l10n
  xvfb xauth fonts-dejavu-core fonts-noto-core fonts-noto-color-emoji fonts-wqy-microhei
  dpkg-dev desktop-file-utils appstream x11-utils trayer libglib2.0-dev
  clang-format
  python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
