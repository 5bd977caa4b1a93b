// GG_LEVEL_SETTINGS: the "settings" of a level file (cell size, grid, blocks,
// position, bonuses, the block and selection pictures) and the board layout
// derived from them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <pugixml.hpp>

#include "engine/render/g_sprite.h"
#include "engine/runtime/ts_point.h"
#include "engine/runtime/ts_vector.h"

namespace game {

struct GG_LEVEL_SETTINGS {
    TAV::TS_VECTOR2 elSize;
    // Columns (x) and rows (y).
    TAV::TS_POINT grid;
    TAV::TS_POINT block;
    // Applied once per block; negative values open gaps between blocks.
    TAV::TS_POINT shiftBlock;
    // Centre of the board on the screen.
    TAV::TS_VECTOR2 position;
    uint32_t bonuses = 0;
    std::unique_ptr<TAV::G_SPRITE> blockSprite;
    std::unique_ptr<TAV::G_SPRITE> selection;
    std::unique_ptr<TAV::G_SPRITE> selectionYes;
    std::unique_ptr<TAV::G_SPRITE> selectionNo;

    // Derived: blocks per direction, board size in whole pixels, top-left corner.
    TAV::TS_POINT blocks;
    TAV::TS_POINT boardSize;
    TAV::TS_VECTOR2 corner;

    int columns() const { return grid.x; }
    int rows() const { return grid.y; }
    // The board rectangle's top-left corner: corner - shiftBlock.
    TAV::TS_VECTOR2 GridOrigin() const;
    // Centre of the cell at (row, col), block gaps included.
    TAV::TS_VECTOR2 CellCentre(int row, int col) const;
};

// Reads the six attributes and the four pictures and derives the layout.
// False with lastError naming `levelName` when a part is missing or the grid
// or a block size is not positive; `settings` is then left unchanged.
bool ReadLevelSettings(pugi::xml_node settingsElement, std::string_view levelName, GG_LEVEL_SETTINGS& settings);

}  // namespace game
