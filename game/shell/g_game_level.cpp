// gGame starting a level in the gameplay scene.
#include "engine/runtime/hooks.h"
#include "game/shell/g_game.h"

namespace game {

bool gGame::StartLevel(int, int) {
    if (gameplay_ == nullptr) {
        TAV::reportError("Game: no gameplay scene to start a level in");
    }
    return false;
}

}  // namespace game
