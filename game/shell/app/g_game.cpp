// gGame: its objects made, the profile changes that reach all of them, the
// pack descriptions' texts, and the small helpers the screens share.
#include "game/shell/app/g_game.h"

#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_player_list.h"
#include "engine/resources/localisation_table.h"
#include "engine/runtime/utf.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/puzzle/records/own_puzzle_progress.h"
#include "game/puzzle/tutorial/gg_tutorial.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/pack_level/own_puzzle_pack.h"

namespace game {

gGame* gGAME = nullptr;

gGame::gGame() = default;
gGame::~gGame() = default;

// Empty until the game objects exist.
std::u16string gGame::text(std::string_view key) const {
    return gameObjects != nullptr ? gameObjects->strings->wideText(key) : std::u16string();
}

void gGame::playSound(std::string_view name) const {
    if (TAV::gSOUND_CATALOGUE != nullptr) {
        TAV::gSOUND_CATALOGUE->play(kSoundsGroup, name);
    }
}

// The profile, cursor, display mode and volumes are set even before the game objects exist. A null
// player takes its volumes from the template profile. Trophies, the objects' player list and the
// windows follow only once the objects are made.
void gGame::selectPlayer(GG_PLAYER* player) {
    profiles_.makeCurrent(player);
    frame_.showCursorFor(player);
    frame_.applyDisplayMode();
    GameFrame::applyVolumes(player != nullptr ? static_cast<const TAV::gPlayer&>(*player)
                                              : profiles_.templateProfile());
    if (gameObjects == nullptr) {
        return;
    }
    trophies_.reevaluateFor(player);
    gameObjects->players->makeCurrent(player);
    gameObjects->windows->refreshAll();
}

bool gGame::deletePlayer(const std::u16string& name) {
    // An unknown name returns false and leaves the trophy state alone.
    if (!profiles_.remove(name)) {
        return false;
    }
    // The freed profile's address may come back for another one.
    trophies_.forgetProfile();
    return true;
}

const PackDescription* gGame::packDescription(int packId) const {
    // The own-puzzles pack is not in the file's list; its description comes from OwnPuzzlePack.
    if (packId == static_cast<int>(kOwnPuzzlesPackId)) {
        return &OwnPuzzlePack::instance().description(packDescriptions_);
    }
    return FindPackDescription(packDescriptions_, packId);
}

std::u16string gGame::packStarsNeededText(int packId) const {
    const PackDescription* description = packDescription(packId);
    // For example, a starsToPass of 12 gives u"12".
    return description != nullptr ? TAV::utf8ToUtf16(std::to_string(description->starsToPass)) : std::u16string();
}

}  // namespace game
