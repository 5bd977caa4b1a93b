#!/bin/sh
# Prints the per-screen table: for each screen of screen_figures.txt, what its
# still frame asks of the render device (draw calls, texture binds, vertices,
# overdraw: the screen area of every drawn triangle, clipped to the screen,
# over the screen's area) and the CPU time of a frame drawn in full, first on
# the recording device (headless), then through OpenGL in an Xvfb window
# (Mesa's llvmpipe where there is no GPU).
# Usage: screen_table.sh [BUILD_DIR]   (default: build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
replay="$build/run/picture-cross-replay"
script="$here/screen_figures.txt"
frames=120
export ALSOFT_DRIVERS=null
headless=$(mktemp)
gl=$(mktemp)
trap 'rm -f "$headless" "$gl"' EXIT

"$replay" "$script" >"$headless" 2>&1 || { cat "$headless"; exit 1; }
xvfb-run -a -s "-screen 0 1024x768x24" "$replay" "$script" --gl >"$gl" 2>&1 || { cat "$gl"; exit 1; }

# "...: line N: FIGURE NAME VALUE UNIT..." -> NAME FIGURE VALUE
figures() {
    sed -n 's/.*: line [0-9]*: \([a-z]*\) \([a-z_]*\) \(-\{0,1\}[0-9]*\) .*/\2 \1 \3/p' "$1"
}

figures "$headless" >"$headless.rows"
figures "$gl" >"$gl.rows"
printf '%-8s %10s %8s %9s %9s %14s %14s\n' screen "draw calls" binds vertices overdraw "ms/frame rec" "ms/frame GL"
for screen in title packs shop levels board finish; do
    value() { awk -v s="$1" -v f="$2" '$1 == s && $2 == f { print $3 }' "$3"; }
    perFrame() {
        before=$(value "${screen}_before" cpu "$1")
        after=$(value "${screen}_after" cpu "$1")
        awk -v b="$before" -v a="$after" -v n="$frames" 'BEGIN { printf "%.2f", (a - b) / n }'
    }
    overdraw=$(awk -v h="$(value "$screen" overdraw "$headless.rows")" 'BEGIN { printf "%.2f", h / 100 }')
    printf '%-8s %10s %8s %9s %9s %14s %14s\n' "$screen" "$(value "$screen" drawcalls "$headless.rows")" \
        "$(value "$screen" binds "$headless.rows")" "$(value "$screen" vertices "$headless.rows")" "$overdraw" \
        "$(perFrame "$headless.rows")" "$(perFrame "$gl.rows")"
done
rm -f "$headless.rows" "$gl.rows"
