// gPages_Level: the looks of the level items and choosing a level.
#include "game/shell/screens/pack_level/g_pages_level.h"

#include <array>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/gui/windows/g_window_manager.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/puzzle/records/own_puzzle_progress.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/pack_level/g_level_item.h"
#include "game/shell/screens/pack_level/level_item_state.h"
#include "game/shell/screens/pack_level/own_puzzle_pack.h"

namespace game {

namespace {

// After the chosen level starts, each of these windows has its hidden state reset to a default
// value.
constexpr std::array kFrameWindows{"Sumie", "Stars", "Heart", "Packs_Menu"};

// This is the answer of the no-hearts question. Only yes opens the shop.
void openShopOnYes(void*, bool yes) {
    if (yes) {
        gGAME->screens().openWindow("Shop", false);
    }
}

// The frame has gone: the chosen level starts and the windows left behind
// give their resources back.
void startChosenLevel(void* pagesData) {
    // The pointer handed through the fade is cast back, by way of TAV::gPages, to the level pages
    // that asked for the fade.
    const auto* pages = static_cast<gPages_Level*>(static_cast<TAV::gPages*>(pagesData));
    GG_PLAYER* player = gGAME->profiles().current();
    const PackProgress* progress =
        player != nullptr ? player->findPack(static_cast<uint32_t>(pages->packKey)) : nullptr;
    // chosenIndex is checked against the pack's level list, so -1 or an index out of range starts
    // nothing. The fade window is still hidden and the windows are still unloaded.
    if (progress != nullptr && pages->chosenIndex >= 0 &&
        static_cast<size_t>(pages->chosenIndex) < progress->levels.size()) {
        gGAME->startLevel(progress->levels[static_cast<size_t>(pages->chosenIndex)].id, pages->packKey);
    }
    gGAME->screens().hideWindow(kFadeTransitionWindow, false);
    if (gameObjects != nullptr && gameObjects->windows != nullptr) {
        gameObjects->windows->unloadAll(false);
    }
    for (const char* name : kFrameWindows) {
        if (TAV::G_WINDOW* window = gGAME->screens().findWindow(name)) {
            window->hidden = {};
        }
    }
}

void closeScreensForLevel(void* pagesData) {
    gGAME->screens().closeLevelScreensThen(static_cast<gPages_Level*>(pagesData), &startChosenLevel);
}

// Hearts only matter in editions that have them. When there is no profile, hearts do not count as
// missing.
bool heartsMissing() {
    const GG_PLAYER* player = gGAME->profiles().current();
    return gGAME->edition().heart && player != nullptr && player->hearts.count < 1;
}

}  // namespace

TAV::G_PAGES_ITEM* gPages_Level::createItem(pugi::xml_node element, int index) {
    return new gLevel_Item(element, index);
}

// packKey has to be set before refresh, because refresh reads it.
void gPages_Level::showPack(int packId) {
    packKey = packId;
    refresh();
}

void gPages_Level::refresh() {
    GG_PLAYER* player = gGAME != nullptr ? gGAME->profiles().current() : nullptr;
    if (player == nullptr) {
        return;
    }
    // For the own puzzles, vetted puzzles are taken into the profile before the progress is read,
    // so the items below include them.
    if (isOwnPuzzles()) {
        OwnPuzzlePack::instance().takeVetted(*player, true);
    }
    const PackProgress* progress = player->findPack(static_cast<uint32_t>(packKey));
    const std::vector<LevelItemState> states = levelItemStates(progress, itemCount());
    const PackDescription* pack = gGAME->packDescription(packKey);
    for (int index = 0; index < itemCount(); ++index) {
        auto* level = static_cast<gLevel_Item*>(item(index));
        level->setLook(states[static_cast<size_t>(index)].look);
        level->stars = states[static_cast<size_t>(index)].stars;
        // The picture is cleared on every refresh, so a level without stars never keeps a picture
        // from before.
        level->picture = {};
        // Only a solved level gives its picture away.
        if (level->stars > 0 && pack != nullptr && progress != nullptr &&
            index < static_cast<int>(progress->levels.size())) {
            LoadLevelPicture(LevelFileName(*pack, progress->levels[static_cast<size_t>(index)]), level->picture);
        }
    }
}

int gPages_Level::update() {
    // The own puzzles come in one by one as the solver proves them.
    GG_PLAYER* player = isOwnPuzzles() ? gGAME->profiles().current() : nullptr;
    // Called with false, takeVetted tells whether anything new came in. The pages refresh only in
    // that case.
    if (player != nullptr && OwnPuzzlePack::instance().takeVetted(*player, false)) {
        refresh();
    }
    if (player != nullptr) {
        OwnPuzzlePack::instance().showProgress();
    }
    return TAV::gPages::update();
}

bool gPages_Level::isOwnPuzzles() const {
    return gGAME != nullptr && packKey == static_cast<int>(kOwnPuzzlesPackId);
}

void gPages_Level::onItemClicked(TAV::G_PAGES_ITEM* clicked) {
    const auto* level = static_cast<gLevel_Item*>(clicked);
    // Hearts are checked before locks, so without hearts any level asks about the shop, locked or
    // not.
    if (heartsMissing()) {
        if (auto* question =
                dynamic_cast<TAV::G_WINDOW_CONFIRM*>(gGAME->screens().openWindow("Confirm_NoHealth", false))) {
            question->resultCallback = {&openShopOnYes, nullptr};
        }
        return;
    }
    // A locked own puzzle shows the note for its index. A locked shipped level does nothing.
    if (level->look == kLevelLookLocked) {
        if (isOwnPuzzles()) {
            showOwnPuzzleNote(OwnPuzzlePack::instance().noteFor(static_cast<size_t>(level->index)));
        }
        return;
    }
    // chosenIndex is stored before the fade because startChosenLevel reads it only after the level
    // screens have closed.
    chosenIndex = level->index;
    gGAME->screens().fadeTransition(&closeScreensForLevel, this);
}

}  // namespace game
