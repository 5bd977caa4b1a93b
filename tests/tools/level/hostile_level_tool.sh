#!/bin/sh
# Hostile input against the real picture-cross-level: each case runs under a
# time bound (timeout) and a memory bound (ulimit -v) and checks the exit
# status and the message; the write cases check that nothing behind a link
# or on a device was written and that no failure is reported as success.
# hostile_level_tool.sh RUN_FOLDER WORK_FOLDER
run=$(cd "$1" && pwd)
work=$2
tool=$run/picture-cross-level
failures=0

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
export ASAN_OPTIONS=detect_leaks=0

. "$(cd "$(dirname "$0")" && pwd)/../../support/bounded_run.sh"

# repeat TEXT COUNT: TEXT COUNT times, without a line break.
repeat() {
    awk -v text="$1" -v count="$2" 'BEGIN { for (i = 0; i < count; ++i) printf "%s", text }'
}

# --- Files that are no puzzle files: refused at once, never read or waited on.
case_name="device /dev/zero"
bounded 5 512 "$tool" check /dev/zero
expect 1 "\"/dev/zero\" is not a regular file"

case_name="pipe without a writer"
mkfifo "$work/pipe.non"
bounded 5 512 "$tool" check "$work/pipe.non"
expect 1 "is not a regular file"

case_name="folder named like a puzzle"
mkdir "$work/x.non"
bounded 5 512 "$tool" info "$work/x.non"
expect 1 "\"$work/x.non\" is a folder, not a puzzle file"

case_name="file over 8 MiB"
head -c 9000000 /dev/zero | tr '\0' '#' >"$work/huge.txt"
bounded 5 512 "$tool" check "$work/huge.txt"
expect 1 "is larger than 8388608 bytes"

# --- Sizes: every format stops at 200 cells a side; the limit itself works.
case_name="source of one row of 100,000 cells"
{ echo "title: pz_wide"; repeat "#." 50000; echo; } >"$work/wide.txt"
bounded 5 512 "$tool" check "$work/wide.txt"
expect 1 "line 2: the picture is larger than 200 cells a side"

case_name="source of 1 x 30,000 cells"
{ echo "title: pz_tall"; repeat "#\n" 30000; } >"$work/tall.txt"
bounded 5 512 "$tool" info "$work/tall.txt"
expect 1 "line 202: the picture is larger than 200 cells a side"

case_name="source at the limit, 200 x 200"
{ echo "title: pz_full"; for row in $(seq 200); do repeat "#" 200; echo; done; } >"$work/full.txt"
bounded 20 512 "$tool" check "$work/full.txt"
expect 0 "unique"

case_name="clues at the limit, 200 x 200 of single cells"
{ echo "200 200"; repeat "1\n" 400; } >"$work/ones.nin"
bounded 20 512 "$tool" check --seconds 5 "$work/ones.nin"
expect 3 "not unique\|not proven"

case_name="level of 201 columns"
printf '<level><settings grid="201 1"/><gElements/></level>' >"$work/wide.xml"
bounded 5 512 "$tool" check "$work/wide.xml"
expect 1 "has no usable \"grid\" setting"

# --- Clues: refused with the file, the line and the value.
case_name="clue 99999999999 on a 1x1 board"
printf 'width 1\nheight 1\nrows\n99999999999\ncolumns\n1\n' >"$work/huge-clue.non"
bounded 5 512 "$tool" check "$work/huge-clue.non"
expect 1 "huge-clue.non\" line 4: \"99999999999\" is not a clue number"

case_name="clue -1"
printf 'width 1\nheight 1\nrows\n-1\ncolumns\n1\n' >"$work/negative.non"
bounded 5 512 "$tool" check "$work/negative.non"
expect 1 "negative.non\" line 4: the clue number -1 is negative"

case_name="runs wider than their line"
printf '2 1\n1 1\n1\n0\n' >"$work/wide-clue.nin"
bounded 5 512 "$tool" check "$work/wide-clue.nin"
expect 1 "line 2: the clue \"1,1\" needs 3 cells, the row has 2"

case_name="coloured puzzle of the XML export"
printf '<puzzleset><puzzle><color name="white"/><color name="black"/><color name="red"/></puzzle></puzzleset>' \
    >"$work/colour.xml"
bounded 5 512 "$tool" check "$work/colour.xml"
expect 1 "is a coloured puzzle"

# --- The budget: a puzzle the solver cannot settle in time is "not proven".
case_name="budget runs out"
{ echo "60 60"; repeat "1\n" 120; } >"$work/open.nin"
bounded 20 512 "$tool" check --seconds 0.001 "$work/open.nin"
expect 3 "not proven"

# --- Writes: a device or a link at the output name is never written through.
printf 'title: pz_plus\n.#.\n###\n.#.\n' >"$work/plus.txt"

case_name="import to /dev/full"
bounded 5 512 "$tool" import "$work/plus.txt" --out /dev/full
expect 1 "cannot write \"/dev/full\""

case_name="convert through a planted link"
echo kept >"$work/outside.xml"
ln -s "$work/outside.xml" "$work/linked.xml"
bounded 20 512 "$tool" convert "$work/plus.txt" "$work/linked.xml"
expect 0 "wrote"
[ "$(cat "$work/outside.xml")" = kept ] || fail "the file behind the link was written"
[ -L "$work/linked.xml" ] && fail "the link is still there instead of the level"

case_name="convert of an ambiguous puzzle"
printf 'title: pz_pair\n#.\n.#\n' >"$work/pair.txt"
bounded 20 512 "$tool" convert "$work/pair.txt" "$work/pair.xml"
expect 1 "not converted: the puzzle is not unique"
[ -e "$work/pair.xml" ] && fail "a level was written for an ambiguous puzzle"

if [ "$failures" -ne 0 ]; then
    echo "$failures level tool case(s) failed" >&2
    exit 1
fi
rm -rf "$work"
echo "every level tool case passed"
