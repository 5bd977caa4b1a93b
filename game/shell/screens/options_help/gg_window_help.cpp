// GG_WINDOW_HELP: the help pages' window.
#include "game/shell/screens/options_help/gg_window_help.h"

#include <memory>

#include "game/shell/screens/options_help/g_pages_help.h"

namespace game {

// The previous and next button ids go to PagedWindow, which turns the pages; gPages_Help builds
// one gHelpItem per page element.
GG_WINDOW_HELP::GG_WINDOW_HELP(pugi::xml_node description) : PagedWindow(description, kHelpPreviousId, kHelpNextId) {
    adoptPages(std::make_unique<gPages_Help>(), description);
}

int GG_WINDOW_HELP::onControlEvent(int id) {
    if (id == kHelpCloseId) {
        hide(false);
        return 1;
    }
    // Any other id counts as handled only when it is a page button.
    return turnByButton(id) ? 1 : 0;
}

}  // namespace game
