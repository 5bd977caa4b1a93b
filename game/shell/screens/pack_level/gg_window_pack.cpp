// GG_WINDOW_PACK: the pack pages' window.
#include "game/shell/screens/pack_level/gg_window_pack.h"

#include <memory>

#include "game/shell/app/g_game.h"
#include "game/shell/screens/pack_level/g_pages_pack.h"
#include "game/shell/screens/pack_level/gg_window_level.h"

namespace game {

namespace {

constexpr const char* kPackTitleWindow = "Pack_Title";

}  // namespace

// The window takes ownership of the pack pages built from the same description, with the same page
// buttons as the level window.
GG_WINDOW_PACK::GG_WINDOW_PACK(pugi::xml_node description) : PagedWindow(description, kPagePreviousId, kPageNextId) {
    adoptPages(std::make_unique<gPages_Pack>(), description);
}

gPages_Pack& GG_WINDOW_PACK::packPages() const {
    return *static_cast<gPages_Pack*>(pages());
}

// The pages refresh on every show, so the looks follow the current profile.
void GG_WINDOW_PACK::onBeforeShow() {
    gGAME->screens().openWindow(kPackTitleWindow, false);
    updatePageButtons();
    packPages().refresh();
}

void GG_WINDOW_PACK::onBeforeHide() {
    gGAME->screens().hideWindow(kPackTitleWindow, false);
}

// Once this window has gone, "Packs_Menu" refreshes, if that window exists.
void GG_WINDOW_PACK::onHidden() {
    if (TAV::G_WINDOW* menu = gGAME->screens().findWindow("Packs_Menu")) {
        menu->onRefresh();
    }
}

void GG_WINDOW_PACK::onRefresh() {
    packPages().refresh();
}

// Returns 1 only when the id turned a page; every other control gives 0.
int GG_WINDOW_PACK::onControlEvent(int id) {
    return turnByButton(id) ? 1 : 0;
}

}  // namespace game
