// GG_WINDOW_LEVEL: the level pages' window.
#include "game/shell/screens/pack_level/gg_window_level.h"

#include <memory>

#include "game/shell/screens/pack_level/g_pages_level.h"

namespace game {

namespace {

constexpr const char* kLevelTitleWindow = "Level_Title";

}  // namespace

// The window takes ownership of the level pages built from the same description, with buttons 1
// and 2 turning the pages.
GG_WINDOW_LEVEL::GG_WINDOW_LEVEL(pugi::xml_node description) : PagedWindow(description, kPagePreviousId, kPageNextId) {
    adoptPages(std::make_unique<gPages_Level>(), description);
}

// This cast holds because the constructor always adopts a gPages_Level.
gPages_Level& GG_WINDOW_LEVEL::levelPages() const {
    return *static_cast<gPages_Level*>(pages());
}

void GG_WINDOW_LEVEL::showPack(int packId) {
    levelPages().showPack(packId);
}

// The title window opens alongside this one, and the pages refresh on every show so locks and
// stars follow the current profile.
void GG_WINDOW_LEVEL::onBeforeShow() {
    gGAME->screens().openWindow(kLevelTitleWindow, false);
    updatePageButtons();
    levelPages().refresh();
}

void GG_WINDOW_LEVEL::onBeforeHide() {
    gGAME->screens().hideWindow(kLevelTitleWindow, false);
}

void GG_WINDOW_LEVEL::onRefresh() {
    levelPages().refresh();
}

// Returns 1 only when the id turned a page.
int GG_WINDOW_LEVEL::onControlEvent(int id) {
    return turnByButton(id) ? 1 : 0;
}

}  // namespace game
