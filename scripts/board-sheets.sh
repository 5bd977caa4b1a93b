#!/usr/bin/env bash
# Draws every shipped level's board at its start (picture-cross-view --level,
# through the real GL device) and joins the shots into one contact sheet per
# pack, so all boards can be looked at at once.
#
#   scripts/board-sheets.sh [RUN_FOLDER] [OUT_FOLDER]
#
# RUN_FOLDER is a built run folder (default build/run); the sheets are written
# to OUT_FOLDER/pack<N>.png (default board-sheets), five boards a row in the
# order of the level files (01.xml first), each at half size. Python 3 joins
# them (scripts/contact_sheet.py, standard library only). Without a display
# the boards are drawn through SDL's offscreen driver.
set -euo pipefail

run=${1:-build/run}
out=${2:-board-sheets}
levels="$run/Resources/data/share/levels"
viewer="$run/picture-cross-view"
sheet_maker="$(dirname "$0")/contact_sheet.py"
per_row=5

if [[ ! -x "$viewer" || ! -d "$levels" ]]; then
  echo "board-sheets: no built run folder at \"$run\" (build the picture-cross-view and bake_resources targets)" >&2
  exit 1
fi
if ! command -v python3 >/dev/null; then
  echo "board-sheets: python3 is needed to join the shots" >&2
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
  pack_shots=()
  for level in "$pack_folder"*.xml; do
    file=$(basename "$level")
    shot="$shots/$pack-${file%.xml}.png"
    "$viewer" --level "data/share/levels/$pack $file" --seconds 0.5 --out "$shot" >/dev/null
    pack_shots+=("$shot")
  done
  python3 "$sheet_maker" "$out/$pack.png" "$per_row" "${pack_shots[@]}"
  echo "board-sheets: $out/$pack.png (${#pack_shots[@]} boards)"
done
