#!/usr/bin/env bash
# Fills the corpus folder of one fuzz target with seeds: the shipped files of
# the readers it drives, taken from a built run folder's Resources (the data
# archives unpacked with the build's password when unzip is there), and the
# hand-made seeds of tests/fuzz/corpus/<target>/. Targets that serve several
# readers pick one by the first byte of the input: their seeds carry it, in
# the order of each target's Reader list.
# usage: seed_corpus.sh TARGET RESOURCES PASSWORD CORPUS
set -euo pipefail

target=$1
resources=$2
password=$3
corpus=$4
here=$(cd "$(dirname "$0")" && pwd)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT

if command -v unzip >/dev/null; then
  for archive in data/share/main/other data/share/image/gui; do
    if [[ -f "$resources/$archive" ]]; then
      mkdir -p "$unpacked/$archive"
      unzip -qq -o -P "$password" "$resources/$archive" -d "$unpacked/$archive" || true
    fi
  done
fi
other=$unpacked/data/share/main/other
shared=$resources/data/share

count=0
# seed READER FILE...: READER is the selecting byte, or - for none.
seed() {
  local reader=$1 file
  shift
  for file in "$@"; do
    [[ -f "$file" ]] || continue
    count=$((count + 1))
    if [[ "$reader" == - ]]; then
      cp "$file" "$corpus/seed-$count"
    else
      { printf "$(printf '\\%03o' "$reader")"; cat "$file"; } >"$corpus/seed-$count"
    fi
  done
}

# gameplay_scene LEVEL...: the gameplay scene's files, each ended by the
# mark the game data target splits at, then the level (reader 10).
gameplay_scene() {
  local level part
  for level in "$@"; do
    count=$((count + 1))
    {
      printf '\012'
      for part in settings effects numbers hint_button pause store_button store_button_empty reset_selection ambient; do
        cat "$shared/main/GameProcess/$part.xml"
        printf '<!--file-->'
      done
      cat "$level"
    } >"$corpus/seed-$count"
  done
}

# Big inputs slow every mutation: pictures and sounds are seeded small.
small() { find "$@" -type f -size -24k | sort; }

shopt -s nullglob
case "$target" in
  archive) seed - "$shared/main/other" "$shared/image/gui" ;;
  image) seed - $(small "$resources" "$unpacked" -name '*.png') ;;
  vorbis) seed - $(small "$shared/sound" -name '*.ogg') ;;
  description)
    seed 0 "$other"/window_*.xml
    seed 1 "$shared"/main/GameProcess/*.xml "$other"/screen_loading.xml "$other"/pages_*.xml
    seed 2 "$shared/font/fonts.xml"
    seed 3 $(find "$shared/font" -name '*.xml' ! -name fonts.xml | sort)
    seed 4 "$resources"/data/*/strings.xml
    seed 5 "$other/trophies.xml"
    seed 6 "$other/store.xml" "$other/store_inapp.xml" "$other/inapp.xml"
    seed 7 "$other/sound.xml"
    seed 8 "$other/gCursor.xml"
    seed 9 "$shared"/main/GameProcess/*.xml "$resources/data/data.xml"
    ;;
  game_data)
    seed 0 "$shared"/levels/pack1/*.xml
    seed 1 "$other/packs_description.xml"
    seed 2 "$other/tutorial.xml"
    seed 3 "$resources/game.xml"
    seed 4 "$other/editions.xml"
    seed 5 "$resources/data/data.xml"
    seed 7 "$other/resource_list.xml"
    seed 8 "$other/player.xml"
    seed 9 "$other"/pages_*.xml
    gameplay_scene "$shared/levels/pack1/01.xml" "$shared/levels/pack3/13.xml"
    ;;
esac
seed - "$here/corpus/$target"/*
echo "$count"
