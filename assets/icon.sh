#!/bin/sh
# Draws the program's icon (ImageMagick): a beam on two supports with its bending-moment
# curve under it. Not needed by the build.
set -e
cd "$(dirname "$0")"
convert -size 64x64 xc:none -fill white -stroke "#1f3a60" -strokewidth 2 \
  -draw "roundrectangle 1,1 62,62 8,8" \
  -fill "#9cc3e8" -stroke "#1060b0" -strokewidth 2 \
  -draw "path 'M 10,24 Q 32,68 54,24 Z'" \
  -fill none -stroke black -strokewidth 4 -draw "line 6,22 58,22" \
  -fill black -stroke black -strokewidth 1 \
  -draw "polygon 10,24 5,33 15,33" -draw "polygon 54,24 49,33 59,33" \
  -strip "Corvane.png"
