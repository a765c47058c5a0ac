#!/bin/sh
# Renders the two live-update dialog pictures from their SVG drawings into
# RGBA PNGs at every scale the image resources look for (100 % to 250 %).
# Needs rsvg-convert (Debian librsvg2-bin). The PNGs are committed.
set -eu
cd "$(dirname "$0")/../resources"
for name in live-update-dialog-icon update-is-ready-to-install-dialog-icon; do
  for variant in "1:" "1.25:-@1.25x" "1.5:-@1.5x" "1.75:-@1.75x" "2:-@2x" "2.5:-@2.5x"; do
    zoom=${variant%%:*}
    suffix=${variant#*:}
    rsvg-convert --zoom="$zoom" --format=png --output="$name$suffix.png" "$name.svg"
  done
done
