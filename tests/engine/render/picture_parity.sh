#!/bin/sh
# Shoots the title, a board and the finish window through OpenGL and checks
# each picture against its checksum (picture_parity.sha256): the way frames
# reach the device (recorded, compared, submitted when they end) must not
# change a pixel. The title's checksum is that of the drawing before frames
# were recorded; the board's and the finish window's were made again when the
# clue spacing, the finish window's picture and the quick-win trophy came in.
# Virtual time makes each shot the same, byte for byte, on every run.
# When the art changes on purpose, make new checksums with:
#   picture-cross-replay picture_parity.txt --gl --shots DIR && (cd DIR && sha256sum parity_*.png)
# Usage: picture_parity.sh REPLAY SCRIPT CHECKSUMS SHOTS_DIR
set -eu
replay=$1 script=$2 checksums=$3 shots=$4
rm -rf "$shots"
"$replay" "$script" --gl --shots "$shots"
cd "$shots"
sha256sum -c "$checksums"
