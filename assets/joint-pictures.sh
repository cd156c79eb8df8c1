#!/bin/sh
# Draws the four joint-type pictures (ImageMagick). Not needed by the build.
set -e
cd "$(dirname "$0")"
W=156 H=116

# Fixed: the beam built into a hatched wall.
convert -size ${W}x${H} xc:white -stroke black -strokewidth 3 -draw "line 52,18 52,98" \
  -strokewidth 1 -draw "line 52,22 40,34 line 52,34 40,46 line 52,46 40,58 line 52,58 40,70
    line 52,70 40,82 line 52,82 40,94 line 52,94 44,102" \
  -strokewidth 4 -draw "line 54,58 146,58" +dither -colors 8 "Fixed.gif"

# Pin Jointed: a pin on a triangle standing on hatched ground.
convert -size ${W}x${H} xc:white -stroke black -strokewidth 4 -draw "line 10,44 146,44" \
  -strokewidth 2 -fill none -draw "polygon 78,48 60,80 96,80" \
  -strokewidth 2 -draw "line 48,82 108,82" -strokewidth 1 \
  -draw "line 52,84 46,92 line 60,84 54,92 line 68,84 62,92 line 76,84 70,92 line 84,84 78,92
    line 92,84 86,92 line 100,84 94,92 line 108,84 102,92" \
  -fill white -strokewidth 2 -draw "circle 78,48 78,43" +dither -colors 8 "Pin Jointed.gif"

# Continuous: the beam running on over a roller support.
convert -size ${W}x${H} xc:white -stroke black -strokewidth 4 -draw "line 4,44 152,44" \
  -strokewidth 2 -fill none -draw "polygon 78,46 62,72 94,72" \
  -draw "circle 68,78 68,74 circle 78,78 78,74 circle 88,78 88,74" \
  -draw "line 52,84 104,84" -strokewidth 1 \
  -draw "line 56,86 50,94 line 64,86 58,94 line 72,86 66,94 line 80,86 74,94 line 88,86 82,94
    line 96,86 90,94 line 104,86 98,94" +dither -colors 8 "Continuous.gif"

# Cantilever: the beam comes from the span on the left and ends free.
convert -size ${W}x${H} xc:white -stroke black -strokewidth 4 -draw "line 10,58 116,58" \
  -strokewidth 1 -draw "line 10,46 14,52 line 14,52 6,64 line 6,64 10,70" \
  +dither -colors 8 "Cantilever.gif"
