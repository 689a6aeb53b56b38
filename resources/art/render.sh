#!/usr/bin/env bash
# Remakes the PNGs from their SVG sources and the contact sheet docs/icons.png. Run by hand after
# changing a picture; the build only packs the results. Needs rsvg-convert (librsvg2-bin) and
# ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 128 256; do
  rsvg-convert -w "$size" -h "$size" icons/hearthwise.svg -o "icons/hearthwise-$size.png"
done
rsvg-convert -w 420 -h 60 source/logo.svg -o images/logo.png
# The promotion page shows a 256-colour bitmap.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rsvg-convert -w 250 -h 181 source/plotmere.svg -o "$work/plotmere.png"
convert "$work/plotmere.png" -colors 256 PNG8:images/plotmere.png

tiles=()
for svg in icons/*.svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert -w 16 -h 16 "$svg" -o "$work/$name-16.png"
  rsvg-convert -w 32 -h 32 "$svg" -o "$work/$name-32.png"
  convert -size 150x44 xc:'#ECE9E2' \
    "$work/$name-16.png" -geometry +8+8 -composite \
    "$work/$name-32.png" -geometry +32+0 -composite \
    -font Liberation-Sans -pointsize 11 -fill '#333333' -annotate +70+20 "$name" \
    "$work/tile-$name.png"
  tiles+=("$work/tile-$name.png")
done
montage "${tiles[@]}" -tile 4x -geometry +2+2 -background "#ECE9E2" -depth 8 ../../docs/icons.png
