// The load-time checks of the window list and the tutorial.
#include "game/shell/loading/load_checks.h"

#include "engine/gui/windows/g_window_manager.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "game/puzzle/records/gg_player.h"

namespace game {

namespace {

// Searches every level of every pack in turn; a profile with no packs matches no id.
bool isLevelOf(const GG_PLAYER& profile, int id) {
    for (const PackProgress& pack : profile.packs) {
        for (const LevelProgress& level : pack.levels) {
            if (level.id == id) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void reportMissingScreenWindows(const TAV::G_WINDOW_MANAGER& windows, const std::string& listName) {
    // Uses find rather than findOpen, so a window only has to be in the list; each missing name
    // gets its own report.
    for (const char* name : kScreenWindows) {
        if (windows.find(name) == nullptr) {
            TAV::reportError("Shell: the window list \"" + listName + "\" gives no \"" + name +
                             "\" window; what opens it does nothing");
        }
    }
}

void reportDanglingTutorialEntries(pugi::xml_node tutorial, const GG_PLAYER& templatePlayer) {
    // Only children named "level" are checked; other elements are passed over.
    for (pugi::xml_node level = TAV::childByName(tutorial, "level"); level; level = level.next_sibling("level")) {
        const pugi::xml_attribute id = level.attribute("id");
        // An entry with no id attribute counts as dangling; its id then prints as an empty string.
        if (!id || !isLevelOf(templatePlayer, TAV::readInt(id, 0))) {
            TAV::reportError("Tutorial: the steps for level \"" + std::string(id.value()) +
                             "\" name no level of the packs; they never run");
        }
    }
}

}  // namespace game
