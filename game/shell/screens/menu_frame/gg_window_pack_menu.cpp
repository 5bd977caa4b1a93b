// GG_WINDOW_PACK_MENU: what the bottom menu's buttons change.
#include "game/shell/screens/menu_frame/gg_window_pack_menu.h"

#include <array>

#include "engine/gui/windows/g_window_manager.h"
#include "game/shell/g_game.h"
#include "game/shell/game_objects.h"

namespace game {

namespace {

constexpr std::array kContentWindows{"Pack_Title", "Packs", "Level_Title", "Levels", "Training"};

bool isOpen(const char* name) {
    return gameObjects != nullptr && gameObjects->windows != nullptr && gameObjects->windows->findOpen(name) != nullptr;
}

// Swaps the content for `window` unless it already shows.
void showContent(const char* window, void (*open)()) {
    if (isOpen(window)) {
        return;
    }
    GG_WINDOW_PACK_MENU::hideContent(false);
    open();
}

void backToTitle(void*) {
    GG_WINDOW_PACK_MENU::hideContent(true);
    gGAME->CloseLevelScreens();
    gGAME->OpenTitle();
}

void goBack() {
    if (isOpen("Levels")) {
        gGAME->hideWindow("Levels", false);
        gGAME->openWindow("Packs", false);
        return;
    }
    gGAME->FadeTransition(&backToTitle);
}

}  // namespace

void GG_WINDOW_PACK_MENU::hideContent(bool immediate) {
    for (const char* name : kContentWindows) {
        gGAME->hideWindow(name, immediate);
    }
    gGAME->CloseTrophies(immediate);
}

int GG_WINDOW_PACK_MENU::onControlEvent(int id) {
    switch (id) {
        case kMenuPacksId:
            showContent("Packs", [] { gGAME->openWindow("Packs", false); });
            return 1;
        case kMenuTrophiesId:
            showContent("Trophy", [] { gGAME->OpenTrophies(); });
            return 1;
        case kMenuOptionsId:
            gGAME->OpenOptions();
            return 1;
        case kMenuBackId:
            goBack();
            return 1;
        case kMenuShopId:
            gGAME->openWindow("Shop", false);
            return 1;
        case kMenuTrainingId:
            showContent("Training", [] { gGAME->openWindow("Training", false); });
            return 1;
        default:
            return 0;
    }
}

}  // namespace game
