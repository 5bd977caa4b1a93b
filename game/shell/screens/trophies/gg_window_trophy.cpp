// GG_WINDOW_TROPHY: the trophy pages' window.
#include "game/shell/screens/trophies/gg_window_trophy.h"

#include <memory>

#include "game/shell/screens/trophies/g_pages_trophy.h"
#include "game/shell/screens/pack_level/gg_window_level.h"

namespace game {

// The base gets the previous and next button ids. The trophy pages are then handed over and built
// from the same description.
GG_WINDOW_TROPHY::GG_WINDOW_TROPHY(pugi::xml_node description)
    : PagedWindow(description, kPagePreviousId, kPageNextId) {
    adoptPages(std::make_unique<gPages_Trophy>(), description);
}

gPages_Trophy& GG_WINDOW_TROPHY::trophyPages() const {
    return *static_cast<gPages_Trophy*>(pages());
}

// Fixing and refreshing before show gives the first frame current trophies with only the current
// page drawn. The page buttons are then updated to match.
void GG_WINDOW_TROPHY::onBeforeShow() {
    trophyPages().pageFixed = true;
    trophyPages().refresh();
    updatePageButtons();
}

void GG_WINDOW_TROPHY::onShown() {
    trophyPages().pageFixed = true;
}

// Unfixed before hiding, so every item is drawn while the window goes.
void GG_WINDOW_TROPHY::onBeforeHide() {
    trophyPages().pageFixed = false;
}

void GG_WINDOW_TROPHY::onRefresh() {
    trophyPages().refresh();
}

}  // namespace game
