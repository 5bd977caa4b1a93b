// GG_WINDOW_PACK_MENU: what the bottom menu's buttons change.
#include "game/shell/screens/menu_frame/gg_window_pack_menu.h"

#include <array>

#include "engine/gui/windows/g_window_manager.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"

namespace game {

namespace {

// The windows that make up the swappable content area; hideContent hides each of them and also
// closes the trophies.
constexpr std::array kContentWindows{"Pack_Title", "Packs", "Level_Title", "Levels", "Training"};

// False while the game objects or their window manager do not exist yet.
bool isOpen(const char* name) {
    return gameObjects != nullptr && gameObjects->windows != nullptr && gameObjects->windows->findOpen(name) != nullptr;
}

// Swaps the content for `window` unless it already shows.
void showContent(const char* window, void (*open)()) {
    // Clicking the button for content that already shows changes nothing, so that content is not
    // hidden and reopened.
    if (isOpen(window)) {
        return;
    }
    GG_WINDOW_PACK_MENU::hideContent(false);
    open();
}

// Runs under the fade: hides the content immediately, closes the level screens and opens the
// title.
void backToTitle(void*) {
    GG_WINDOW_PACK_MENU::hideContent(true);
    gGAME->screens().closeLevelScreens();
    gGAME->screens().openTitle();
}

// From the level list, back goes one step to the pack list without a fade; from anywhere else it
// fades to the title.
void goBack() {
    if (isOpen("Levels")) {
        gGAME->screens().hideWindow("Levels", false);
        gGAME->screens().openWindow("Packs", false);
        return;
    }
    gGAME->screens().fadeTransition(&backToTitle);
}

}  // namespace

void GG_WINDOW_PACK_MENU::hideContent(bool immediate) {
    // Every name is hidden without checking which one is open; the trophies close through their
    // own call.
    for (const char* name : kContentWindows) {
        gGAME->screens().hideWindow(name, immediate);
    }
    gGAME->screens().closeTrophies(immediate);
}

int GG_WINDOW_PACK_MENU::onControlEvent(int id) {
    switch (id) {
        case kMenuPacksId:
            showContent("Packs", [] { gGAME->screens().openWindow("Packs", false); });
            return 1;
        case kMenuTrophiesId:
            // The trophies are checked by the window name "Trophy" but opened through
            // openTrophies.
            showContent("Trophy", [] { gGAME->screens().openTrophies(); });
            return 1;
        case kMenuOptionsId:
            // Options and the shop open over the content without hiding it.
            gGAME->screens().openOptions();
            return 1;
        case kMenuBackId:
            goBack();
            return 1;
        case kMenuShopId:
            gGAME->screens().openWindow("Shop", false);
            return 1;
        case kMenuTrainingId:
            showContent("Training", [] { gGAME->screens().openWindow("Training", false); });
            return 1;
        default:
            return 0;
    }
}

}  // namespace game
