// Reading a level's "settings" and laying out the board from them.
#include "game/puzzle/levels/gg_level_settings.h"

#include <cmath>
#include <string>

#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/text_parse.h"
#include "game/puzzle/levels/readable_board.h"

namespace game {
namespace {

// Both numbers of a pair must be read: readPair compares the parser's result against this, so a
// value such as "30" alone counts as missing.
constexpr int kPairTokens = 2;
// Far beyond any readable board; keeps the block count well inside int.
constexpr int kMaximumGridSide = 1000;
// Pixels, far beyond any screen; with the grid side they keep the board's
// length in pixels well inside int.
constexpr float kMaximumCellSize = 4096.0f;
// Pixels in either direction; beyond() refuses a "shiftBlock" component outside -4096..4096.
constexpr int kMaximumBlockShift = 4096;
// Pixels from the screen's origin, far beyond any screen: the cells' whole
// pixel corners stay inside int.
constexpr float kMaximumPositionOffset = 1048576.0f;

// Returns false so each check can end with `return fail(...)`; a level "pack5 03" with why "has no
// settings" reports: Level: the file "pack5 03" has no settings.
bool fail(std::string_view levelName, const std::string& why) {
    TAV::reportError("Level: the file \"" + std::string(levelName) + "\" " + why);
    return false;
}

// A missing attribute gives false without calling the parser; otherwise the parser writes into
// `value` and must report at least kPairTokens numbers.
template <typename PAIR, typename PARSER>
bool readPair(pugi::xml_node element, const char* name, PAIR& value, PARSER parser) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute && parser(TAV::readText(attribute), value) >= kPairTokens;
}

// True only outside the closed range, so a value equal to ±limit still passes.
bool beyond(int value, int limit) {
    return value < -limit || value > limit;
}

// A NaN fails this comparison, so checkSizes refuses a NaN position along with a too-distant one.
bool within(float value, float limit) {
    return std::fabs(value) <= limit;
}

// Ceiling division, for example 12 cells in blocks of 5 gives (12 + 4) / 5 = 3; blockCells must be
// positive, which checkSizes ensures before layOut calls this.
int blocksAlong(int cells, int blockCells) {
    return (cells + blockCells - 1) / blockCells;
}

// The board ends at its last cell: a last block with fewer cells is shorter.
int boardLength(int cells, int blocks, float cellSize, int shift) {
    // With 12 cells, 3 blocks, 30 px cells and a shift of -2: 360 - (4 × -2) = 368 px. A negative
    // shift widens the board and a positive one narrows it. The float result is truncated toward
    // zero.
    return static_cast<int>(static_cast<float>(cells) * cellSize - static_cast<float>((blocks + 1) * shift));
}

// Null when the child element is absent, which readPictures reports as a missing picture.
std::unique_ptr<TAV::G_SPRITE> readSprite(pugi::xml_node settings, const char* name) {
    const pugi::xml_node node = settings.child(name);
    return node ? std::make_unique<TAV::G_SPRITE>(node) : nullptr;
}

// Checks run in a fixed order and only the first missing value is reported. Fields already read
// stay in `read`, but the caller discards `read` on failure.
bool readNumbers(pugi::xml_node element, GG_LEVEL_SETTINGS& read, std::string_view levelName) {
    if (!readPair(element, "elSize", read.elSize, TAV::parseVector2)) {
        return fail(levelName, "has no \"elSize\" pair in its settings");
    }
    if (!readPair(element, "grid", read.grid, TAV::parsePoint)) {
        return fail(levelName, "has no \"grid\" pair in its settings");
    }
    if (!readPair(element, "block", read.block, TAV::parsePoint)) {
        return fail(levelName, "has no \"block\" pair in its settings");
    }
    if (!readPair(element, "shiftBlock", read.shiftBlock, TAV::parsePoint)) {
        return fail(levelName, "has no \"shiftBlock\" pair in its settings");
    }
    if (!readPair(element, "position", read.position, TAV::parseVector2)) {
        return fail(levelName, "has no \"position\" pair in its settings");
    }
    // Presence is checked separately, so a missing "bonuses" fails the read instead of reaching
    // readUnsigned with its argument of 0.
    if (!element.attribute("bonuses")) {
        return fail(levelName, "has no \"bonuses\" in its settings");
    }
    read.bonuses = TAV::readUnsigned(element.attribute("bonuses"), 0);
    return true;
}

// Each Picture holds a reference to one of the sprite members of `read`, so the assignment below
// fills the settings themselves. The first missing picture stops the loop.
bool readPictures(pugi::xml_node element, GG_LEVEL_SETTINGS& read, std::string_view levelName) {
    struct Picture {
        const char* name;
        std::unique_ptr<TAV::G_SPRITE>& sprite;
    };
    // Copying a Picture by value still binds the same member references.
    for (Picture picture : {Picture{"block", read.blockSprite}, Picture{"selection", read.selection},
                            Picture{"selection_yes", read.selectionYes}, Picture{"selection_no", read.selectionNo}}) {
        picture.sprite = readSprite(element, picture.name);
        if (!picture.sprite) {
            return fail(levelName, "has no \"" + std::string(picture.name) + "\" picture in its settings");
        }
    }
    return true;
}

// The board needs a complete, positive grid, positive block and cell sizes;
// anything else would divide by zero or lay out no cell. A grid larger than
// the screen shows readably is refused before its cells are read. Cell sizes and block
// shifts beyond any screen would overflow the board's length.
bool checkSizes(const GG_LEVEL_SETTINGS& read, std::string_view levelName) {
    // The grid is checked before anything else uses it, and fitsScreenReadably only sees a
    // positive grid.
    if (read.grid.x <= 0 || read.grid.y <= 0) {
        return fail(levelName, "has a grid without cells");
    }
    if (!fitsScreenReadably(read.grid)) {
        return fail(levelName, "has a grid of " + std::to_string(read.grid.x) + " x " + std::to_string(read.grid.y) +
                                   " cells, more than fits the screen at a readable cell size (" +
                                   std::to_string(kLargestReadableGrid.x) + " x " +
                                   std::to_string(kLargestReadableGrid.y) + ")");
    }
    // Written as `!(x > 0)` so that a NaN cell size is refused along with zero and negative sizes.
    if (!(read.elSize.x > 0.0f) || !(read.elSize.y > 0.0f)) {
        return fail(levelName, "has a cell size of 0 or less");
    }
    // The same negated form refuses a NaN here too.
    if (!(read.elSize.x <= kMaximumCellSize) || !(read.elSize.y <= kMaximumCellSize)) {
        return fail(levelName,
                    "has a cell size larger than " + std::to_string(static_cast<int>(kMaximumCellSize)) + " pixels");
    }
    if (beyond(read.shiftBlock.x, kMaximumBlockShift) || beyond(read.shiftBlock.y, kMaximumBlockShift)) {
        return fail(levelName, "has a block shift larger than " + std::to_string(kMaximumBlockShift) + " pixels");
    }
    if (!within(read.position.x, kMaximumPositionOffset) || !within(read.position.y, kMaximumPositionOffset)) {
        return fail(levelName, "has a position more than " + std::to_string(static_cast<int>(kMaximumPositionOffset)) +
                                   " pixels off the screen");
    }
    // Blocks must be positive because blocksAlong and CellCentre divide by them.
    if (read.block.x <= 0 || read.block.y <= 0) {
        return fail(levelName, "has a block size of 0 or less");
    }
    if (read.block.x > kMaximumGridSide || read.block.y > kMaximumGridSide) {
        return fail(levelName, "has a block larger than " + std::to_string(kMaximumGridSide) + " cells a side");
    }
    return true;
}

// Runs only after checkSizes. The corner is the position minus half the board; for example,
// position (400, 300) and board 368 × 368 give a corner of (216, 116).
void layOut(GG_LEVEL_SETTINGS& read) {
    read.blocks = {blocksAlong(read.grid.x, read.block.x), blocksAlong(read.grid.y, read.block.y)};
    read.boardSize = {boardLength(read.grid.x, read.blocks.x, read.elSize.x, read.shiftBlock.x),
                      boardLength(read.grid.y, read.blocks.y, read.elSize.y, read.shiftBlock.y)};
    read.corner = {read.position.x - static_cast<float>(read.boardSize.x) * 0.5f,
                   read.position.y - static_cast<float>(read.boardSize.y) * 0.5f};
}

}  // namespace

// With the usual negative shift of -2, the origin lies 2 px right of and below `corner`.
TAV::TS_VECTOR2 GG_LEVEL_SETTINGS::GridOrigin() const {
    return {corner.x - static_cast<float>(shiftBlock.x), corner.y - static_cast<float>(shiftBlock.y)};
}

// `col / block.x` counts the whole blocks before the column, and each of those blocks plus the
// first adds one shift. With 30 px cells, blocks of 5, a shift of -2 and col 7: gapsX = -2 × 2 =
// -4, so x = corner.x + 225 + 4. Row and col are not bounds-checked.
TAV::TS_VECTOR2 GG_LEVEL_SETTINGS::CellCentre(int row, int col) const {
    const float gapsX = static_cast<float>(shiftBlock.x * (1 + col / block.x));
    const float gapsY = static_cast<float>(shiftBlock.y * (1 + row / block.y));
    return {corner.x + elSize.x * (static_cast<float>(col) + 0.5f) - gapsX,
            corner.y + elSize.y * (static_cast<float>(row) + 0.5f) - gapsY};
}

// Everything is read into a local, and `settings` is replaced only after every check has passed,
// so on failure it keeps its old value. The `||` chain stops at the first failing stage, and
// layOut runs only after the sizes are known to be safe to divide by.
bool ReadLevelSettings(pugi::xml_node settingsElement, std::string_view levelName, GG_LEVEL_SETTINGS& settings) {
    if (!settingsElement) {
        return fail(levelName, "has no settings");
    }
    GG_LEVEL_SETTINGS read;
    if (!readNumbers(settingsElement, read, levelName) || !readPictures(settingsElement, read, levelName) ||
        !checkSizes(read, levelName)) {
        return false;
    }
    layOut(read);
    // Moved, not copied, because the sprite members are unique_ptrs.
    settings = std::move(read);
    return true;
}

}  // namespace game
