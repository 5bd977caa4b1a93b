#!/usr/bin/env bash
# Makes the README's pictures by playing the real game through OpenGL:
# title, packs, a 15x15 board mid-play, the finish window and the shop.
# Usage: scripts/screenshots.sh [BUILD_RUN_FOLDER] [OUT_FOLDER]
#        (defaults: build/run and docs/)
# Needs no display (offscreen GL through Mesa); takes a minute or two.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
run=${1:-$here/../build/run}
out=${2:-$here/../docs}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp}
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/user" "$work/shots" "$out"

# A player first (headless), then 1000 coins through the save tool, so that
# the walk can open a 15x15 pack.
"$run/picture-cross-replay" "$here/../tests/tools/replay/title_to_levels.txt" --user "$work/user" >/dev/null
save="$work/user/Tavrine Games/Picture Cross/players.save"
"$run/picture-cross-save" dump "$save" | sed 's/ score="0"/ score="1000"/' >"$work/player.xml"
"$run/picture-cross-save" restore "$work/player.xml" "$save"

"$run/picture-cross-replay" "$here/screenshots_walk.txt" --gl --user "$work/user" --shots "$work/shots"
for picture in title packs board finish shop; do
  cp "$work/shots/$picture.png" "$out/screenshot-$picture.png"
done
echo "screenshots written to $out"
