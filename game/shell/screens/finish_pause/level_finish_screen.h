// LevelFinishScreen: the finish window as the application object sees it
// when the gameplay scene hands over a won level's results (before the end
// sweep; the scene opens the window later).
#pragma once

#include "game/puzzle/gameplay/gg_gameplay_shell.h"

namespace game {

class LevelFinishScreen {
public:
    virtual ~LevelFinishScreen() = default;
    virtual void prepare(const GG_LEVEL_RESULTS& results) = 0;
};

}  // namespace game
