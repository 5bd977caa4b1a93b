// gGame starting a level in the gameplay scene.
#include "engine/runtime/hooks.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/shell/g_game.h"

namespace game {

namespace {

constexpr const char* kLevelShowSound = "levelshow";

// The template profile lists every pack's level files, whatever the player
// has unlocked.
LevelProgress* findTemplateLevel(GG_PLAYER& templateProfile, int packId, int levelId) {
    // findPack takes an unsigned id, so a negative packId is converted to a large value before the
    // lookup.
    PackProgress* pack = templateProfile.findPack(static_cast<uint32_t>(packId));
    if (pack == nullptr) {
        return nullptr;
    }
    for (LevelProgress& level : pack->levels) {
        if (level.id == levelId) {
            return &level;
        }
    }
    return nullptr;
}

}  // namespace

// Steps run in order: pack description, the level among the template's levels, then the level
// file. A later failure leaves earlier results in place. For example, an unknown level leaves
// currentPack_ set and currentLevel_ null. Counters are reset and the tutorial started only after
// a successful load.
bool gGame::StartLevel(int levelId, int packId) {
    if (gameplay_ == nullptr) {
        return false;
    }
    currentPack_ = findPackDescription(packId);
    if (currentPack_ == nullptr) {
        TAV::reportError("Shell: there is no pack " + std::to_string(packId) + " to start a level of");
        return false;
    }
    currentLevel_ = findTemplateLevel(templatePlayer_, packId, levelId);
    if (currentLevel_ == nullptr) {
        TAV::reportError("Shell: pack " + std::to_string(packId) + " has no level " + std::to_string(levelId));
        return false;
    }
    if (!gameplay_->Load(LevelFileName(*currentPack_, *currentLevel_))) {
        return false;
    }
    gameplay_->LoadResources();
    gameplay_->counters.hintsUsed = 0;
    gameplay_->counters.errors = 0;
    gameplay_->counters.sunimeEarned = 0;
    StartLevelTutorial();
    playSound(kLevelShowSound);
    return true;
}

}  // namespace game
