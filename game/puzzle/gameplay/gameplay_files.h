// The data files the gameplay scene reads, by resource name; tests point
// them at their own fixtures.
#pragma once

#include "game/puzzle/controls/gg_gameplay_controls.h"

namespace game {

struct GameplayFiles {
    const char* settings = "data/share/main/GameProcess settings.xml";
    const char* effects = "data/share/main/GameProcess effects.xml";
    const char* numbers = "data/share/main/GameProcess numbers.xml";
    GameplayControlFiles controls;
};

}  // namespace game
