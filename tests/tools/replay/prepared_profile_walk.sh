#!/usr/bin/env bash
# Plays a walk for a prepared player and checks the save it leaves: a first
# run creates the player (title_to_levels.txt), sed edits the profile in the
# save tool's XML form (EDIT "-" leaves it as it is), the walk plays, and
# each pattern (grep -E) must match a line of the save's XML form afterwards.
# Usage: prepared_profile_walk.sh REPLAY SAVE_TOOL WORK_DIR WALK EDIT PATTERN...
#        [-- replay options...]   (e.g. -- --gl --shots DIR to look at it)
set -eu
replay=$1 save_tool=$2 work=$3 walk=$4 edit=$5
shift 5
patterns=()
while (($# > 0)) && [[ $1 != -- ]]; do
    patterns+=("$1")
    shift
done
(($# > 0)) && shift
scripts=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work/user"
"$replay" "$scripts/title_to_levels.txt" --user "$work/user"
save="$work/user/Tavrine Games/Picture Cross/players.save"
"$save_tool" dump "$save" >"$work/before.xml"
if [[ $edit == - ]]; then
    cp "$work/before.xml" "$work/prepared.xml"
else
    sed "$edit" "$work/before.xml" >"$work/prepared.xml"
fi
"$save_tool" restore "$work/prepared.xml" "$save"
"$replay" "$scripts/$walk" --user "$work/user" "$@"
"$save_tool" dump "$save" >"$work/after.xml"
for pattern in "${patterns[@]}"; do
    if ! grep -Eq "$pattern" "$work/after.xml"; then
        echo "prepared_profile_walk.sh: $walk: no line of the save matches: $pattern" >&2
        exit 1
    fi
done
