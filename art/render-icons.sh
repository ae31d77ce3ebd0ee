#!/bin/sh
# Renders art/kestrova.svg into the 16, 32 and 48 pixel PNGs that the build embeds and installs.
# The PNGs are committed, so only a change of the artwork needs this (rsvg-convert comes from
# Debian's librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 32 48; do
  rsvg-convert --width "$size" --height "$size" --format png --output "kestrova-$size.png" \
    kestrova.svg
done
