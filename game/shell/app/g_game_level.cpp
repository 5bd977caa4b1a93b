// gGame's gameplay scene: made and destroyed with its tutorial, a level
// started in it, and the tutorial started or closed for that level.
#include "engine/runtime/hooks.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/puzzle/records/own_puzzle_progress.h"
#include "game/puzzle/tutorial/gg_tutorial.h"
#include "game/shell/app/g_game.h"

namespace game {

namespace {

constexpr const char* kLevelShowSound = "levelshow";

}  // namespace

// The tutorial keeps a reference to the scene, so the scene is made first. The tutorial's steps
// come from the description kept since loading. The function returns 1 unconditionally.
int gGame::createScene() {
    gameplay_ = std::make_unique<GG_GAMEPLAY>(sceneShell_);
    tutorial_ = std::make_unique<GG_TUTORIAL>(*gameplay_, sceneShell_);
    tutorial_->Load(tutorialDescription_.child("tutorial"));
    purchases_.attachScene(gameplay_.get());
    return 1;
}

// Runs in the reverse order of createScene: purchases let go of the scene first, and the tutorial
// goes before the scene it refers to.
void gGame::destroyScene() {
    purchases_.attachScene(nullptr);
    tutorial_.reset();
    gameplay_.reset();
}

bool gGame::startLevel(int levelId, int packId) {
    if (gameplay_ == nullptr) {
        return false;
    }
    currentPack_ = packDescription(packId);
    if (currentPack_ == nullptr) {
        TAV::reportError("Shell: there is no pack " + std::to_string(packId) + " to start a level of");
        return false;
    }
    // Own puzzles come from the current profile's entries; every other pack's levels come from the
    // template profile.
    currentLevel_ = packId == static_cast<int>(kOwnPuzzlesPackId) ? ownPuzzleLevel(levelId)
                                                                  : profiles_.templateLevel(packId, levelId);
    if (currentLevel_ == nullptr) {
        TAV::reportError("Shell: pack " + std::to_string(packId) + " has no level " + std::to_string(levelId));
        return false;
    }
    if (!gameplay_->Load(LevelFileName(*currentPack_, *currentLevel_))) {
        return false;
    }
    gameplay_->LoadResources();
    // The level's counters start from zero on every start, and the tutorial begins only after the
    // level and its resources are loaded.
    gameplay_->counters.hintsUsed = 0;
    gameplay_->counters.errors = 0;
    gameplay_->counters.sunimeEarned = 0;
    beginLevelTutorial();
    profiles_.saveFailures().levelStarted();
    playSound(kLevelShowSound);
    return true;
}

const LevelProgress* gGame::ownPuzzleLevel(int levelId) {
    GG_PLAYER* player = profiles_.current();
    PackProgress* pack = player != nullptr ? player->findPack(kOwnPuzzlesPackId) : nullptr;
    return pack != nullptr ? pack->findLevel(levelId) : nullptr;
}

void gGame::beginLevelTutorial() {
    GG_PLAYER* profile = profiles_.current();
    // Starts only for a profile that has not passed. With no current level it asks for level -1.
    if (tutorial_ != nullptr && profile != nullptr && !profile->passed_tutorial) {
        tutorial_->Start(currentLevel_ != nullptr ? currentLevel_->id : -1);
    }
}

void gGame::endTutorial() {
    if (tutorial_ != nullptr) {
        // Stops the tutorial without marking the profile as passed, so it runs again on the next
        // start.
        tutorial_->Close();
    }
}

}  // namespace game
