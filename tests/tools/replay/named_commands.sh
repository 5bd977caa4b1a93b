#!/bin/sh
# Runs named_commands.txt recording its sound, then checks the state lines it
# printed (before a profile, on the level screen, in the level) and that the
# recording is a finished WAV with sound in it.
# Usage: named_commands.sh REPLAY WAV_CHECK WORK_DIR
set -eu
replay=$1
wav_check=$2
work=$3
scripts=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"
"$replay" "$scripts/named_commands.txt" --audio-wav "$work/sound.wav" >"$work/out.txt"
grep '^{' "$work/out.txt" >"$work/states.txt"
expect_line() {
    if ! sed -n "${1}p" "$work/states.txt" | grep -qF -- "$2"; then
        echo "named_commands.sh: state line $1 does not hold $2:" >&2
        cat "$work/states.txt" >&2
        exit 1
    fi
}
[ "$(wc -l <"$work/states.txt")" -eq 3 ]
expect_line 1 '"profile":null,"level":null}'
expect_line 1 '"Title"'
expect_line 2 '"Levels"'
expect_line 2 '"profile":{"name":"Ada","coins":0,"stars":0,"hearts":5},"level":null}'
expect_line 3 '{"windows":[],'
expect_line 3 '"level":{"pack":0,"level":0,"errors":0,"hints":0,"elapsed":'
"$wav_check" "$work/sound.wav"
