#!/usr/bin/env bash
# Draws the templates' pictures (ImageMagick). White and translucent shapes on a
# transparent ground, so that the colour behind them (set by the style sheets) shows through.
set -euo pipefail
cd "$(dirname "$0")/images"
W='rgba(255,255,255,1)'
T='rgba(255,255,255,0.35)'
F=DejaVu-Sans-Bold
convert -size 168x40 xc:none -fill "$W" -stroke none \
  -draw "path 'M 4 26 Q 10 18 16 26 T 28 26 T 40 26 L 40 30 Q 34 22 28 30 T 16 30 T 4 30 Z'" \
  -draw "rectangle 20,6 24,24" -draw "polygon 14,14 22,4 30,14" \
  -font "$F" -pointsize 17 -draw "text 48,27 'Harbourlight'" company-logo.png
convert -size 320x200 xc:none -fill "$T" -stroke none \
  -draw "rectangle 0,150 320,200" \
  -fill none -stroke "$W" -strokewidth 6 \
  -draw "path 'M 10 150 Q 85 40 160 150'" -draw "path 'M 160 150 Q 235 40 310 150'" \
  -strokewidth 4 -draw "line 10,95 310,95" \
  -draw "line 48,95 48,150" -draw "line 85,95 85,150" -draw "line 122,95 122,150" \
  -draw "line 198,95 198,150" -draw "line 235,95 235,150" -draw "line 272,95 272,150" \
  -fill "$W" -stroke none -draw "circle 262,34 262,16" company-hero.png
convert -size 48x48 xc:none -fill none -stroke "$W" -strokewidth 4 -draw "circle 21,21 21,9" \
  -draw "line 30,30 40,40" company-icon-survey.png
convert -size 48x48 xc:none -fill none -stroke "$W" -strokewidth 4 \
  -draw "polyline 10,38 24,10 38,38" -draw "line 15,28 33,28" company-icon-design.png
convert -size 48x48 xc:none -fill none -stroke "$W" -strokewidth 4 \
  -draw "line 12,36 30,18" -draw "circle 33,15 33,8" company-icon-repair.png
convert -size 44x44 xc:none -fill "$W" -stroke none -draw "circle 22,17 22,9" \
  -draw "ellipse 22,40 14,11 180,360" blog-avatar.png
convert -size 560x220 xc:none -stroke none \
  -fill "$T" -draw "path 'M 0 150 Q 140 80 280 140 T 560 120 L 560 220 L 0 220 Z'" \
  -fill 'rgba(255,255,255,0.6)' -draw "path 'M 0 185 Q 180 130 360 180 T 560 170 L 560 220 L 0 220 Z'" \
  -fill "$W" -draw "circle 460,60 460,34" \
  -draw "ellipse 120,120 8,16 0,360" -draw "ellipse 150,110 8,16 0,360" -draw "ellipse 180,124 8,16 0,360" \
  -stroke "$W" -strokewidth 3 -draw "line 150,126 150,200" -draw "line 120,136 150,170" -draw "line 180,140 150,180" \
  blog-figure.png
convert -size 28x28 xc:none -fill "$W" -stroke none -draw "rectangle 6,16 10,22" -draw "rectangle 12,10 16,22" \
  -draw "rectangle 18,5 22,22" dashboard-mark.png
