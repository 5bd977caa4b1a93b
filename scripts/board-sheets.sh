#!/usr/bin/env bash
# Draws every shipped level's board at its start (picture-cross-view --level,
# through the real GL device) and joins the shots into one contact sheet per
# pack, so all boards can be looked at at once.
#
#   scripts/board-sheets.sh [RUN_FOLDER] [OUT_FOLDER]
#
# RUN_FOLDER is a built run folder (default build/run); the sheets are written
# to OUT_FOLDER/pack<N>.png (default board-sheets), five boards a row, each
# labelled with its level file. Needs ImageMagick's "convert" to join them.
# Without a display the boards are drawn through SDL's offscreen driver.
set -euo pipefail

run=${1:-build/run}
out=${2:-board-sheets}
levels="$run/Resources/data/share/levels"
viewer="$run/picture-cross-view"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
per_row=5
# A quarter of the 1024 x 768 screen keeps the clue numbers legible.
thumb=512x384

if [[ ! -x "$viewer" || ! -d "$levels" ]]; then
  echo "board-sheets: no built run folder at \"$run\" (build the picture-cross-view and bake_resources targets)" >&2
  exit 1
fi
if ! command -v convert >/dev/null; then
  echo "board-sheets: ImageMagick's \"convert\" is needed to join the shots" >&2
  exit 1
fi

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp}
export ALSOFT_DRIVERS=null

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
mkdir -p "$out"

for pack_folder in "$levels"/pack*/; do
  pack=$(basename "$pack_folder")
  rows=()
  row=()
  for level in "$pack_folder"*.xml; do
    file=$(basename "$level")
    shot="$shots/$pack-${file%.xml}.png"
    "$viewer" --level "data/share/levels/$pack $file" --seconds 0.5 --out "$shot.full.png" >/dev/null
    convert "$shot.full.png" -resize "$thumb" -background white -font "$font" -pointsize 16 \
      label:"$pack/$file" -gravity center -append "$shot"
    row+=("$shot")
    if (( ${#row[@]} == per_row )); then
      convert "${row[@]}" +append "$shots/$pack-row${#rows[@]}.png"
      rows+=("$shots/$pack-row${#rows[@]}.png")
      row=()
    fi
  done
  if (( ${#row[@]} > 0 )); then
    convert "${row[@]}" -background white +append "$shots/$pack-row${#rows[@]}.png"
    rows+=("$shots/$pack-row${#rows[@]}.png")
  fi
  convert "${rows[@]}" -background white -append "$out/$pack.png"
  echo "board-sheets: $out/$pack.png ($(ls "$pack_folder"*.xml | wc -l) boards)"
done
