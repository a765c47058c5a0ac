#!/usr/bin/env bash
# Renders the application icon (../icon.svg, our own drawing) into the PNG
# sizes of the desktop's icon theme, ../icons/<size>.png. Needs rsvg-convert
# (Debian librsvg2-bin). The output is committed: a build never runs this.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$here/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$here/icon.svg" --output "$here/icons/$size.png"
done
