#!/usr/bin/env bash
# Checks the include layers. Each engine folder may include its own headers and
# those of the layers below it, never a layer above or a sibling of its layer:
#
#   layer 0  runtime             values, hooks, timer, threads, window, files
#   layer 1  platform resources  the desktop behind one interface; the repository
#   layer 2  render audio        devices and what they draw or play
#   layer 3  scene               bots, particles, effects
#   layer 4  gui                 controls, windows, paged grids
#   layer 5  player              profiles, store, trophies
#   above    game/, then tools/  may include any engine folder; the engine never
#                                includes game headers
#
# One exception: the composition root (start-up and shutdown wire every
# service, so they see them all): engine/runtime/tc_game_service_one.cpp and
# engine/platform/process_entry.cpp. The desktop interface the runtime's
# window, clock, threads and folders are built over is declared in runtime
# (platform.h, desktop_services.h, thread_priority.h) and implemented in
# engine/platform, so the runtime never includes a platform header.
# Only engine/platform talks to SDL.
set -u
root=${1:-.}
status=0

declare -A layer=([runtime]=0 [platform]=1 [resources]=1 [render]=2 [audio]=2 [scene]=3 [gui]=4 [player]=5)
composition_root="engine/runtime/tc_game_service_one.cpp engine/platform/process_entry.cpp"

is_listed() {
    local item=$1 list=$2 entry
    for entry in $list; do
        [[ $entry == "$item" ]] && return 0
    done
    return 1
}

# Prints the offending include and returns 1 when `file` (in engine folder
# `from`) may not include engine folder `to`, header `header`.
check_include() {
    local file=$1 from=$2 to=$3 header=$4 line=$5
    [[ $from == "$to" ]] && return 0
    is_listed "$file" "$composition_root" && return 0
    if [[ -z ${layer[$to]+set} ]] || (( ${layer[$to]} >= ${layer[$from]} )); then
        echo "$file:$line: engine/$from may not include engine/$to/$header"
        return 1
    fi
    return 0
}

include_pattern='#include[[:space:]]+"engine/([a-z_]+)/([^"]+)"'
while IFS=: read -r path line text; do
    file=${path#"$root"/}
    from=${file#engine/}
    from=${from%%/*}
    [[ -n ${layer[$from]+set} && $text =~ $include_pattern ]] || continue
    check_include "$file" "$from" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$line" || status=1
done < <(grep -rnE '#include\s+"engine/' "$root/engine" --include='*.h' --include='*.cpp')

if grep -rnE '#include\s+"game/' "$root/engine"; then
  echo "engine includes game headers"; status=1
fi
if grep -rnE '#include\s+[<"]SDL' "$root/engine" "$root/game" | grep -v "^$root/engine/platform/"; then
  echo "SDL outside engine/platform"; status=1
fi
exit $status
