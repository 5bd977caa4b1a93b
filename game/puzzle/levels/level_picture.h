// LevelPicture: the picture a level's solution draws (its filled cells) and
// its title key, read from the level file, for the screens that show a
// solved puzzle (the finish window, the level list).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace game {

struct LevelPicture {
    int columns = 0;
    int rows = 0;
    // Row-major, 1 for a filled cell.
    std::vector<uint8_t> filled;
    // The level's "title", a key of the localisation table.
    std::string titleKey;

    bool empty() const { return columns <= 0 || rows <= 0; }
    bool filledAt(int row, int column) const { return filled[static_cast<size_t>(row * columns + column)] != 0; }
};

// From a level document's root: its "grid", "title" and cells. False, with
// the picture left empty, when the grid is missing or not positive or the
// cells do not fill it.
bool ReadLevelPicture(pugi::xml_node levelRoot, LevelPicture& picture);

// The same through the repository ("data/share/levels/pack5 03.xml").
bool LoadLevelPicture(std::string_view levelName, LevelPicture& picture);

}  // namespace game
