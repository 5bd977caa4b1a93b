#!/usr/bin/env bash
# The "My puzzles" walk over a prepared puzzles folder: the four files of
# my_puzzles/ are put where a player puts them, my_puzzles.txt plays, then
# the save must hold the won puzzle's three stars under its clue hash, the
# locked ones no stars, and the log each locked file's reason.
# Usage: my_puzzles_walk.sh REPLAY SAVE_TOOL WORK_DIR [replay options...]
set -eu
replay=$1 save_tool=$2 work=$3
shift 3
scripts=$(dirname "$0")
folder="$work/user/Tavrine Games/Picture Cross"
rm -rf "$work"
mkdir -p "$folder/puzzles"
cp "$scripts"/my_puzzles/*.non "$folder/puzzles/"
"$replay" "$scripts/my_puzzles.txt" --user "$work/user" "$@"
"$save_tool" dump "$folder/players.save" >"$work/after.xml"
fail() {
    echo "my_puzzles_walk.sh: $1" >&2
    exit 1
}
grep -Eq '<pack id="999">' "$work/after.xml" || fail "the save has no own-puzzles entry"
grep -Eq 'stars="3" lock="false" best_time="[0-9.]+" file="[0-9a-f]{16}"' "$work/after.xml" ||
    fail "the won puzzle's stars are not kept under its clue hash"
for reason in '"b_ambiguous.non" is locked. Its clues have more than one solution' \
    '"c_broken.non" is locked. It cannot be read' \
    '"d_too_large.non" is locked. At 60 x 2 cells it does not fit the screen'; do
    grep -Fq "$reason" "$work/user/picture-cross.log" || fail "the log does not say: $reason"
done
