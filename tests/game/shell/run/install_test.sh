#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop sees:
# the programs, the data, a desktop entry and an AppStream record that
# validate, the icons at every size; then starts the installed game from a
# foreign folder, headless, to its title.
set -euo pipefail
build=$1
title_script=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/picture-cross bin/picture-cross-replay bin/picture-cross-view \
  share/picture-cross/Resources/game.xml \
  share/applications/org.tavrine.PictureCross.desktop \
  share/metainfo/org.tavrine.PictureCross.metainfo.xml; do
  test -e "$prefix/$file" || { echo "not installed: $file"; exit 1; }
done
test ! -e "$prefix/share/picture-cross/Resources/desktop" || { echo "icons left among the data"; exit 1; }

# A PNG's width is the big-endian word at byte 16.
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/picture-cross.png
  width=$(od -An -tu1 -j16 -N4 "$icon" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}')
  test "$width" -eq "$size" || { echo "icon $icon is $width pixels wide"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/org.tavrine.PictureCross.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tavrine.PictureCross.metainfo.xml"
grep -q '^Icon=picture-cross$' "$prefix/share/applications/org.tavrine.PictureCross.desktop"

cd /
"$prefix/bin/picture-cross" --version
# The installed replay tool runs the game's own code on the installed data,
# found from its own folder, through loading to the title.
"$prefix/bin/picture-cross-replay" "$title_script" --user "$prefix/user"

# The installed game itself, offscreen: a missing data root or a failed
# loading would end it with status 2 within seconds; it must still run.
export XDG_DATA_HOME=$prefix/user-data SDL_VIDEODRIVER=offscreen
"$prefix/bin/picture-cross" &
game=$!
sleep 15
kill -0 "$game" || { wait "$game" || echo "the installed game ended with status $?"; exit 1; }
kill "$game"
wait "$game" || true
if grep -i "fail\|cannot" "$prefix/user-data/Tavrine Games/Picture Cross/picture-cross.log" 2>/dev/null; then
  exit 1
fi
echo "installed game ran from $prefix"
