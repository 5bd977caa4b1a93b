#!/usr/bin/env bash
# A soak run: writes the plan (soak_plan.sh), plays it in the real game
# headless, checks the save it leaves against the plan's model and prints
# the figures: levels played, wall time, resident size, loaded records,
# live sound sources, the save check; then lets the game read and write the
# save once more. Fails when the run or a check fails.
# Usage: soak_run.sh short|long REPLAY SAVE_TOOL SAVE_CHECK WORK_DIR
set -euo pipefail

size=$1
replay=$2
save_tool=$3
save_check=$4
work=$5
here=$(dirname "$0")

rm -rf "$work"
mkdir -p "$work/user"
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

"$here/soak_plan.sh" "$size" "$work/soak.txt" "$work/soak.model"

started=$(date +%s.%N)
status=0
"$replay" "$work/soak.txt" --user "$work/user" >"$work/replay.out" 2>"$work/replay.err" || status=$?
finished=$(date +%s.%N)

# The value a "measure" line printed under that name
# ("picture-cross-replay: line N: FIGURE NAME VALUE UNIT").
figure() {
    awk -v figure="$1" -v name="$2" '$4 == figure && $5 == name { value = $6 } END { print value }' "$work/replay.out"
}
last_level=$(awk '$4 == "records" && $5 ~ /^level_/ { name = $5 } END { print name }' "$work/replay.out")
# The replay's last line: "picture-cross-replay: N frames, S s of game time; K sound sources left".
summary=$(tail -n 1 "$work/replay.out" | sed 's/^picture-cross-replay: //')
played=$(awk '$1 == "plays" { print $2 }' "$work/soak.model")
wall=$(awk -v a="$started" -v b="$finished" 'BEGIN { printf "%.1f s", b - a }')

echo "soak ($size): $played levels played, $(grep -c '^won' "$work/soak.model") won"
echo "wall time: $wall; ${summary%%;*}"
echo "resident size: $(figure memory after_ten_levels) kB after 10 levels, $(figure memory at_end) kB at the end"
echo "records loaded: $(figure records first_level) after level 1, $(figure records "$last_level") after the last level"
echo "live sound sources once quiet: $(figure sources once_quiet) (the music's stream);" \
    "after the game stopped: $(awk '{ print $(NF - 3) }' <<<"$summary")"
if ((status != 0)); then
    echo "the replay failed with status $status:" >&2
    cat "$work/replay.err" >&2
    exit "$status"
fi

save="$work/user/Tavrine Games/Picture Cross/players.save"
"$save_tool" dump "$save" >"$work/save.xml"
"$save_check" "$work/soak.model" "$work/save.xml"

# The game once more on the same folder: it reads the save, and the save it
# writes on the way out must say the same, but for the countdown of a heart
# being refilled, which runs on while the game runs.
"$replay" "$here/soak_reload.txt" --user "$work/user" >"$work/reload.out" 2>&1
"$save_tool" dump "$save" >"$work/save_reloaded.xml"
without_countdown() { sed 's/ countdown="[^"]*"//' "$1"; }
if ! cmp -s <(without_countdown "$work/save.xml") <(without_countdown "$work/save_reloaded.xml"); then
    echo "save check: the save changed when the game read and wrote it again:" >&2
    diff "$work/save.xml" "$work/save_reloaded.xml" | head -n 20 >&2
    exit 1
fi
echo "save check: read and written again by the game, unchanged"
