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
#   above    game/, then tools/  the engine never includes game headers; the
#                                game never includes tools
#
# One exception: the composition root (start-up and shutdown wire every
# service, so they see them all): engine/runtime/tc_game_service_one.cpp and
# engine/platform/process_entry.cpp. The desktop interface the runtime's
# window, clock, threads and folders are built over is declared in runtime
# (platform.h, desktop_services.h, thread_priority.h) and implemented in
# engine/platform, so the runtime never includes a platform header.
# Only engine/platform talks to SDL.
#
# The game has a table of its own. Each game folder may include its own layer
# and those below it (siblings of one layer see each other), and only the
# engine folders its layer names:
#
#   layer 0  solver  game/puzzle/solver      the standard library only
#   layer 1  rules   game/puzzle/board records trophies imports
#                    clues, the player's records, trophy rules, the puzzle
#                    file readers: plain data
#                    over engine runtime, resources and player
#   layer 2  scene   game/puzzle/levels process gameplay controls effects
#                    tutorial: the board drawn and played, on every engine
#                    folder but platform
#   layer 3  shell   game/shell and its screens: every game folder, every
#                    engine folder but platform
#
# One exception while the cell still carries its own looks:
# game/puzzle/board/gg_element.h may include engine/render (the cell's sprites
# and animations). Every game folder must be in the table.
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

declare -A game_layer=([solver]=0 [board]=1 [records]=1 [trophies]=1 [imports]=1 [levels]=2 [process]=2 [gameplay]=2
    [controls]=2 [effects]=2 [tutorial]=2 [shell]=3)
game_layer_names=(solver rules scene shell)
above_platform="runtime resources render audio scene gui player"
declare -A game_engine_folders=([0]="" [1]="runtime resources player" [2]=$above_platform [3]=$above_platform)
game_exceptions="game/puzzle/board/gg_element.h:engine/render"

# The layer name of a game file: its folder under game/puzzle, or shell for
# everything under game/shell; empty for a folder outside the table.
game_folder_of() {
    local file=$1 rest
    case $file in
        game/shell/*) echo shell ;;
        game/puzzle/*/*)
            rest=${file#game/puzzle/}
            echo "${rest%%/*}"
            ;;
    esac
}

# Prints the offending include and returns 1 when game file `file` in layer
# `from` may not include `target` (engine/... or game/...).
check_game_include() {
    local file=$1 from=$2 target=$3 line=$4 folder to
    case $target in
        engine/*)
            folder=${target#engine/}
            folder=${folder%%/*}
            is_listed "$file:engine/$folder" "$game_exceptions" && return 0
            is_listed "$folder" "${game_engine_folders[$from]}" && return 0
            echo "$file:$line: the game's ${game_layer_names[$from]} may not include $target"
            return 1
            ;;
        game/*)
            to=$(game_folder_of "$target")
            [[ -n $to && -n ${game_layer[$to]+set} ]] && ((${game_layer[$to]} <= from)) && return 0
            echo "$file:$line: the game's ${game_layer_names[$from]} may not include $target"
            return 1
            ;;
    esac
    echo "$file:$line: game/ may not include $target"
    return 1
}

# The solver is standard C++: an angle include with a dot or a slash names a
# library outside the standard one.
check_solver_library() {
    local file=$1 line=$2 header=$3
    [[ $header != *[./]* ]] && return 0
    echo "$file:$line: the solver may not include <$header>"
    return 1
}

game_include_pattern='#include[[:space:]]+"([^"]+)"'
angle_include_pattern='#include[[:space:]]+<([^>]+)>'
while IFS= read -r path; do
    file=${path#"$root"/}
    folder=$(game_folder_of "$file")
    if [[ -z $folder || -z ${game_layer[$folder]+set} ]]; then
        echo "$file: folder in no layer of the game's table"
        status=1
        continue
    fi
    from=${game_layer[$folder]}
    while IFS=: read -r line text; do
        if [[ $text =~ $game_include_pattern ]]; then
            [[ ${BASH_REMATCH[1]} == */* ]] || continue
            check_game_include "$file" "$from" "${BASH_REMATCH[1]}" "$line" || status=1
        elif ((from == 0)) && [[ $text =~ $angle_include_pattern ]]; then
            check_solver_library "$file" "$line" "${BASH_REMATCH[1]}" || status=1
        fi
    done < <(grep -nE '^[[:space:]]*#include' "$path")
done < <(find "$root/game" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if grep -rnE '#include\s+"game/' "$root/engine"; then
  echo "engine includes game headers"; status=1
fi
if grep -rnE '#include\s+[<"]SDL' "$root/engine" "$root/game" | grep -v "^$root/engine/platform/"; then
  echo "SDL outside engine/platform"; status=1
fi
exit $status
