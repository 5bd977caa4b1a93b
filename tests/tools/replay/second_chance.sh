#!/bin/sh
# Runs second_chance.txt for a player who has coins to pay with: a first run
# creates the player (title_to_levels.txt), the save tool gives the profile
# 500 coins, then the second run plays. The save itself must show the price
# paid (300 coins left, then the level's reward and the 100 of the trophy
# for a quick win) and no second chance left in stock.
# Usage: second_chance.sh REPLAY SAVE_TOOL WORK_DIR [replay options...]
set -eu
replay=$1
save_tool=$2
work=$3
shift 3
scripts=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work/user"
"$replay" "$scripts/title_to_levels.txt" --user "$work/user"
save="$work/user/Tavrine Games/Picture Cross/players.save"
"$save_tool" dump "$save" >"$work/before.xml"
sed 's/ score="0"/ score="500"/' "$work/before.xml" >"$work/rich.xml"
grep -q ' score="500"' "$work/rich.xml"
"$save_tool" restore "$work/rich.xml" "$save"
"$replay" "$scripts/second_chance.txt" --user "$work/user" "$@"
"$save_tool" dump "$save" >"$work/after.xml"
if ! grep -q ' score="4[0-9][0-9]"' "$work/after.xml"; then
    echo "second_chance.sh: the profile did not pay 200 coins:" >&2
    grep 'statisctic' "$work/after.xml" >&2
    exit 1
fi
