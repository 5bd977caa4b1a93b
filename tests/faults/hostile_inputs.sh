#!/bin/sh
# The whole-program hostile-input stage: the game and the replay tool started
# on user folders that hold links, pipes, oversized files or a second copy of
# the game, each under a time bound (timeout) and a memory bound (ulimit -v).
# Every case checks the exit status, a message and that nothing outside was
# written. Then every other hostile_*.sh under tests/ is run the same way, with
# the same two arguments, so each tool's own script joins the stage.
# hostile_inputs.sh RUN_FOLDER WORK_FOLDER
run=$(cd "$1" && pwd)
work=$2
here=$(cd "$(dirname "$0")" && pwd)
game_folder_name="Tavrine Games/Picture Cross"
failures=0

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
# A message box must never wait for a click (nobody is there to give one).
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen XDG_RUNTIME_DIR=/tmp ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0

. "$here/../support/bounded_run.sh"

# The game stops at once when its fonts are missing: a real start (the
# configuration, the user folder, the log) that ends by itself.
short_run=$work/short-run
mkdir -p "$short_run"
cp -r "$run/Resources" "$short_run/Resources"
rm "$short_run/Resources/data/share/font/fonts.xml"
cp "$run/picture-cross" "$short_run/picture-cross"

replay() {
    bounded 120 2048 "$run/picture-cross-replay" "$here/$1" --user "$2" --resources "$run"
}

game_home() {
    home=$work/$1
    folder=$home/$game_folder_name
    mkdir -p "$folder"
}

# --- The log: a link or a pipe at its name is refused, never followed or waited on.
case_name="replay log through a planted link"
mkdir -p "$work/link-user"
echo kept >"$work/outside.txt"
ln -s "$work/outside.txt" "$work/link-user/picture-cross.log"
replay reach_title.txt "$work/link-user"
expect 0 "Log: cannot open .*symbolic link"
[ "$(cat "$work/outside.txt")" = kept ] || fail "the file behind the link was written"

case_name="replay log as a pipe"
mkdir -p "$work/pipe-user"
mkfifo "$work/pipe-user/picture-cross.log"
replay reach_title.txt "$work/pipe-user"
expect 0 "Log: cannot open .*not a regular file"

case_name="game log through a planted link"
game_home link-home
ln -s "$work/outside.txt" "$folder/picture-cross.log"
XDG_DATA_HOME=$home bounded 120 4096 "$short_run/picture-cross"
expect 2 "Log: cannot open .*symbolic link"
[ "$(cat "$work/outside.txt")" = kept ] || fail "the file behind the link was written"

case_name="game log as a pipe"
game_home pipe-home
mkfifo "$folder/picture-cross.log"
XDG_DATA_HOME=$home bounded 120 4096 "$short_run/picture-cross"
expect 2 "Log: cannot open .*not a regular file"

# --- Per-user files that are not what they should be: the game plays on.
case_name="per-user game.xml of 4 MB"
mkdir -p "$work/big-user/$game_folder_name"
{
    printf '<game><fullscreen value="false"/><pad value="'
    head -c 4000000 /dev/zero | tr '\0' x
    printf '"/></game>\n'
} >"$work/big-user/$game_folder_name/game.xml"
replay reach_title.txt "$work/big-user"
expect 0 "game.xml\" is larger than"

case_name="per-user game.xml as a pipe"
mkdir -p "$work/pipe-settings/$game_folder_name"
mkfifo "$work/pipe-settings/$game_folder_name/game.xml"
replay reach_title.txt "$work/pipe-settings"
expect 0 "game.xml\" is not a regular file"

case_name="players.save as a pipe"
mkdir -p "$work/pipe-save/$game_folder_name"
mkfifo "$work/pipe-save/$game_folder_name/players.save"
replay save_notice_walk.txt "$work/pipe-save"
expect 0 "Shell: progress cannot be saved"
[ -p "$work/pipe-save/$game_folder_name/players.save" ] || fail "the pipe was replaced"

# --- The save tool reads only regular files of a sane size.
case_name="save tool dumping a device"
bounded 30 512 "$run/picture-cross-save" dump /dev/zero
expect 1 "not a regular file"

case_name="save tool restoring from a pipe"
mkfifo "$work/profiles.xml"
bounded 30 512 "$run/picture-cross-save" restore "$work/profiles.xml" "$work/restored.save"
expect 1 "not a regular file"
[ ! -e "$work/restored.save" ] || fail "a save was written from nothing"

# --- Two copies on one user folder: the second stops before reading a profile.
case_name="second copy of the game"
game_home two-copies
XDG_DATA_HOME=$home "$run/picture-cross" >"$work/first-copy.txt" 2>&1 &
first=$!
# Held once the kernel lists a lock of the first copy on the lock file.
lock="$folder/picture-cross.lock"
waited=0
until [ -e "$lock" ] && grep -q "FLOCK .* $first [0-9a-f]*:[0-9a-f]*:$(stat -c %i "$lock") " /proc/locks; do
    waited=$((waited + 1))
    [ $waited -le 240 ] && kill -0 "$first" 2>/dev/null || break
    sleep 0.5
done
XDG_DATA_HOME=$home bounded 120 4096 "$run/picture-cross"
expect 2 "another copy of the game is using the folder"

case_name="replay beside a running game"
replay reach_title.txt "$home"
expect 1 "another copy of the game is using the folder"

kill -KILL "$first" 2>/dev/null
wait "$first" 2>/dev/null
case_name="start after the first copy was killed"
replay reach_title.txt "$home"
expect 0 "frames"

# --- The other programs' own hostile inputs.
for script in $(find "$here/.." -name 'hostile_*.sh' | sort); do
    [ "$(cd "$(dirname "$script")" && pwd)/$(basename "$script")" = "$here/hostile_inputs.sh" ] && continue
    name=$(basename "$(dirname "$script")")-$(basename "$script" .sh)
    echo "---- $script"
    if ! sh "$script" "$run" "$work/$name"; then
        echo "FAIL $script" >&2
        failures=$((failures + 1))
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures hostile-input case(s) failed" >&2
    exit 1
fi
rm -rf "$work"
echo "every hostile-input case passed"
