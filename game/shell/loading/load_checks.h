// Faults of the data that loading can go on without but that a player would
// meet as a click doing nothing: said in the log at load, by name.
#pragma once

#include <array>
#include <string>

#include <pugixml.hpp>

namespace TAV {
class G_WINDOW_MANAGER;
}

namespace game {

class GG_PLAYER;

// The windows the screens open by name: without "Players_EditBox" Play would
// do nothing, without "Levels" a pack click would do nothing, and so on.
inline constexpr std::array kScreenWindows{"Players", "Players_EditBox", "Packs",   "Levels",
                                           "GP_Menu", "GP_Finish",       "Options", "Save_Notice"};

// Reports each of kScreenWindows that the window list lacks.
void reportMissingScreenWindows(const TAV::G_WINDOW_MANAGER& windows, const std::string& listName);

// Tutorial "level" entries whose id is no level of the template profile's
// packs: their steps would never run.
void reportDanglingTutorialEntries(pugi::xml_node tutorial, const GG_PLAYER& templatePlayer);

}  // namespace game
