// Faults of the data that loading can go on without but that a player would
// meet as a click doing nothing: said in the log at load, by name.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace TAV {
class G_WINDOW_MANAGER;
}

namespace game {

class GG_PLAYER;

// The windows the screens open by name (Play asks for a name in
// "Players_EditBox", a pack opens "Levels"...) that the window list lacks.
void reportMissingScreenWindows(const TAV::G_WINDOW_MANAGER& windows, const std::string& listName);

// Tutorial "level" entries whose id is no level of the template profile's
// packs: their steps would never run.
void reportDanglingTutorialEntries(pugi::xml_node tutorial, const GG_PLAYER& templatePlayer);

}  // namespace game
