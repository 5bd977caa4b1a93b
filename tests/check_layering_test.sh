#!/usr/bin/env bash
# Shows that the layering check refuses what breaks the include layers and
# accepts what keeps them: each case is one temporary source file in an
# otherwise empty tree.
set -u
check=$(dirname "$0")/check_layering.sh
failures=0

# expect <accepted|refused> <file under the tree> <line of the file>
expect() {
    local outcome=$1 file=$2 text=$3 tree
    tree=$(mktemp -d)
    mkdir -p "$tree/engine" "$tree/game" "$tree/$(dirname "$file")"
    printf '%s\n' "$text" >"$tree/$file"
    if bash "$check" "$tree" >/dev/null; then
        actual=accepted
    else
        actual=refused
    fi
    rm -rf "$tree"
    if [[ $actual != "$outcome" ]]; then
        echo "FAILED: $file with $text was $actual, expected $outcome"
        failures=$((failures + 1))
    fi
}

expect refused  engine/runtime/bad.cpp        '#include "engine/gui/windows/g_window.h"'
expect refused  engine/resources/bad.h        '#include "engine/render/tc_render.h"'
expect refused  engine/render/sibling.cpp     '#include "engine/audio/tc_sound.h"'
expect refused  engine/platform/sibling.cpp   '#include "engine/resources/tc_repository.h"'
expect refused  engine/gui/above.cpp          '#include "engine/player/g_player.h"'
expect refused  engine/runtime/impl.cpp       '#include "engine/platform/sdl_platform.h"'
expect refused  engine/scene/game.cpp         '#include "game/shell/app/g_game.h"'
expect refused  engine/render/sdl.cpp         '#include <SDL.h>'
expect accepted engine/gui/below.cpp          '#include "engine/scene/tc_base.h"'
expect accepted engine/player/below.cpp       '#include "engine/runtime/hooks.h"'
expect refused  engine/runtime/interface.cpp  '#include "engine/platform/headless_platform.h"'
expect accepted engine/platform/impl.cpp      '#include "engine/runtime/platform.h"'
expect accepted engine/runtime/tc_game_service_one.cpp '#include "engine/audio/tc_sound_manager.h"'
expect accepted game/shell/any.cpp            '#include "engine/player/g_player.h"'
expect accepted engine/platform/sdl.cpp       '#include <SDL.h>'

# The game's table: solver, rules, scene, shell.
expect refused  game/puzzle/solver/bad.cpp    '#include "engine/runtime/hooks.h"'
expect refused  game/puzzle/solver/bad.cpp    '#include "game/puzzle/board/gg_clue.h"'
expect refused  game/puzzle/solver/bad.cpp    '#include <pugixml.hpp>'
expect accepted game/puzzle/solver/ok.cpp     '#include <vector>'
expect accepted game/puzzle/solver/ok.cpp     '#include "game/puzzle/solver/nonogram.h"'
expect refused  game/puzzle/board/bad.cpp     '#include "engine/render/g_sprite.h"'
expect refused  game/puzzle/records/bad.cpp   '#include "engine/gui/controls/tc_gui_object.h"'
expect refused  game/puzzle/trophies/bad.cpp  '#include "engine/scene/tc_bot_list.h"'
expect refused  game/puzzle/records/bad.cpp   '#include "engine/audio/tc_sound.h"'
expect refused  game/puzzle/board/bad.cpp     '#include "game/puzzle/process/gg_process.h"'
expect refused  game/puzzle/trophies/bad.cpp  '#include "game/shell/app/g_game.h"'
expect accepted game/puzzle/board/ok.cpp      '#include "game/puzzle/solver/nonogram.h"'
expect accepted game/puzzle/trophies/ok.cpp   '#include "game/puzzle/records/gg_player.h"'
expect accepted game/puzzle/records/ok.cpp    '#include "engine/player/save_reader.h"'
expect accepted game/puzzle/board/gg_element.h '#include "engine/render/g_sprite.h"'
expect refused  game/puzzle/board/gg_cell.h   '#include "engine/render/g_sprite.h"'
expect refused  game/puzzle/gameplay/bad.cpp  '#include "game/shell/app/g_game.h"'
expect accepted game/puzzle/gameplay/ok.cpp   '#include "game/puzzle/records/gg_player.h"'
expect accepted game/puzzle/effects/ok.cpp    '#include "engine/scene/g_particles.h"'
expect refused  game/shell/bad.cpp            '#include "engine/platform/sdl_platform.h"'
expect refused  game/shell/bad.cpp            '#include "tools/bake/button_looks.h"'
expect accepted game/shell/screens/shop/ok.cpp '#include "game/puzzle/gameplay/gg_gameplay.h"'
expect refused  game/puzzle/loose.cpp         '#include <vector>'
expect refused  game/puzzle/new_room/any.cpp  '#include <vector>'

if (( failures > 0 )); then
    exit 1
fi
echo "all layering cases behave"
