// The running level through the gameplay scene and the application object.
#include "game/shell/screens/finish_pause/level_session.h"

#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/shell/app/g_game.h"

namespace game {

namespace {

// Looked up on every call, so each operation sees the scene as it is at that moment. Null when
// there is no application object or no scene.
GG_GAMEPLAY* scene() {
    return gGAME != nullptr ? gGAME->gameplay() : nullptr;
}

}  // namespace

namespace level_session {

// A scene that exists but is not active counts as no level.
bool levelActive() {
    return scene() != nullptr && scene()->active;
}

// Returns 0 both when no level runs and when the level has no hints left.
int hintsLeft() {
    return levelActive() ? scene()->counters.hints : 0;
}

void resume() {
    if (scene() != nullptr) {
        scene()->Resume();
    }
}

void restart() {
    if (scene() != nullptr) {
        scene()->Restart();
    }
}

// Unload comes before ReleaseResources; unloadOnly stops after the first step.
void end() {
    if (scene() != nullptr) {
        scene()->Unload();
        scene()->ReleaseResources();
    }
}

void unloadOnly() {
    if (scene() != nullptr) {
        scene()->Unload();
    }
}

void itemBought(const std::string& item) {
    if (scene() != nullptr) {
        // Reported to the scene as a "buy" purchase carrying the item's name.
        scene()->OnPurchase("buy", item);
    }
}

void startTutorialIfDue() {
    if (gGAME != nullptr) {
        gGAME->beginLevelTutorial();
    }
}

void closeTutorial() {
    if (gGAME != nullptr) {
        gGAME->endTutorial();
    }
}

}  // namespace level_session

}  // namespace game
