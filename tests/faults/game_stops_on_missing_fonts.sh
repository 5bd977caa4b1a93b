#!/bin/sh
# The game executable itself beside a Resources copy without its font
# catalogue: loading fails, and the game must end with the start-up failure
# status (2), name the file on stderr and in its log, and write no profiles.
# game_stops_on_missing_fonts.sh GAME RESOURCES WORK_FOLDER
game=$1
resources=$2
work=$3
missing=fonts.xml

rm -rf "$work"
mkdir -p "$work/home"
cp -r "$resources" "$work/Resources"
rm "$work/Resources/data/share/font/$missing"
# The game takes the Resources beside its executable.
cp -l "$game" "$work/game" 2>/dev/null || cp "$game" "$work/game"

output=$(XDG_DATA_HOME="$work/home" timeout 240 "$work/game" 2>&1)
status=$?
printf '%s\n' "$output"
fail() {
    echo "$1" >&2
    exit 1
}
[ "$status" -eq 2 ] || fail "expected exit status 2, got $status"
printf '%s\n' "$output" | grep -q "$missing" || fail "stderr does not name $missing"
log=$(find "$work/home" -name picture-cross.log)
[ -n "$log" ] || fail "no picture-cross.log under $work/home"
grep -q "$missing" "$log" || fail "the log does not name $missing"
[ -z "$(find "$work/home" -name players.save)" ] || fail "a failed start wrote players.save"
rm -rf "$work"
