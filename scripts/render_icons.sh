#!/usr/bin/env bash
# Renders the PNG icons of packaging/icons/png from their SVGs (ImageMagick),
# and the toolbar's PNGs from theirs with Qt's own SVG drawing (the tool is
# built in BUILD_DIR, default build/). Run after changing an SVG; the PNGs are
# kept in the repository.
#
#   scripts/render_icons.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
icons="$root/packaging/icons"
declare -A sources=(
  [grosiwo]="$root/budget/mainwin/ui/icons/grosiwo.svg"
  [verozize]="$icons/verozize.svg"
  [application-x-grosiwo-database]="$icons/application-x-grosiwo-database.svg"
)
for name in "${!sources[@]}"; do
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/png/${size}x${size}"
    convert -background none -density 600 "${sources[$name]}" -resize "${size}x${size}" \
      -strip -define png:bit-depth=8 "PNG32:$icons/png/${size}x${size}/$name.png"
  done
done

build=${1:-$root/build}
cmake --build "$build" --target render_toolbar_icons
"$build/budget/mainwin/render_toolbar_icons" "$root/budget/mainwin/ui/icons"
