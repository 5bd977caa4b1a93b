// Writing a level document: the settings from the chosen layout and one
// element a cell.
#include "game/puzzle/levels/level_document.h"

#include <algorithm>
#include <sstream>

#include "game/puzzle/imports/loaded_puzzle.h"
#include "game/puzzle/levels/level_layout.h"

namespace puzzles {

namespace {

using game::solver::Cell;

// Where the board pictures live (tools/bake/picture_puzzles.cpp).
constexpr const char* kGuiRepository = "data/share/image/gui";

// Uses default stream formatting, so whole numbers print without a fraction: pair(30, -2) gives
// "30 -2" and a centre of 399.5 gives "399.5". Int arguments arrive converted to double.
std::string pair(double first, double second) {
    std::ostringstream text;
    text << first << ' ' << second;
    return text.str();
}

// FILE is the picture folder, one space, then the picture name. SIZE is "width height" in pixels.
void addSprite(pugi::xml_node parent, const char* name, const std::string& picture, int width, int height) {
    pugi::xml_node sprite = parent.append_child(name);
    sprite.append_child("FILE").text().set((std::string(kGuiRepository) + " " + picture).c_str());
    sprite.append_child("SIZE").text().set(pair(width, height).c_str());
}

// Writes the six attributes and the four pictures that ReadLevelSettings requires, under the same
// names. The block picture spans a whole block: for example, 5 cells × 30 px = 150 px.
void addSettings(pugi::xml_node level, int width, int height, const LevelLayout& layout) {
    pugi::xml_node settings = level.append_child("settings");
    settings.append_attribute("elSize").set_value(pair(layout.cellSize, layout.cellSize).c_str());
    settings.append_attribute("grid").set_value(pair(width, height).c_str());
    settings.append_attribute("block").set_value(pair(layout.blockColumns, layout.blockRows).c_str());
    settings.append_attribute("shiftBlock").set_value(pair(layout.shiftBlock, layout.shiftBlock).c_str());
    settings.append_attribute("position").set_value(pair(layout.centreX, layout.centreY).c_str());
    settings.append_attribute("bonuses").set_value(layout.bonuses);
    addSprite(settings, "block", "board_block.png", layout.blockColumns * layout.cellSize,
              layout.blockRows * layout.cellSize);
    for (const char* name : {"selection", "selection_yes", "selection_no"}) {
        addSprite(settings, name, std::string(name) + ".png", layout.cellSize, layout.cellSize);
    }
}

// Any cell that is neither Filled nor Inert is written as empty.
int typeOf(Cell cell) {
    return cell == Cell::Filled ? kLevelCellFilled : cell == Cell::Inert ? kLevelCellInert : kLevelCellEmpty;
}

}  // namespace

// The clues and the filled count are derived from the solution, and the layout is chosen from
// them. A refusal returns before document.reset(), so `document` is untouched on failure.
bool buildLevelDocument(const std::string& title, int width, int height, const game::solver::Grid& solution,
                        pugi::xml_document& document, std::string& error) {
    const auto puzzle = game::solver::nonogramFromSolution(width, height, solution);
    const int filled = static_cast<int>(std::count(solution.begin(), solution.end(), Cell::Filled));
    const LevelLayout layout = chooseLayout(width, height, puzzle.rowClues, puzzle.columnClues, filled);
    if (!layout.fits) {
        error = layoutRefusal(width, height);
        return false;
    }
    document.reset();
    pugi::xml_node root = document.append_child("level");
    root.append_attribute("title").set_value(title.c_str());
    addSettings(root, width, height, layout);
    pugi::xml_node cells = root.append_child("gElements");
    // One "e" per cell in solution order, row by row; ReadLevelPicture later checks that their
    // count equals columns × rows.
    for (const Cell cell : solution) {
        cells.append_child("e").append_attribute("type").set_value(typeOf(cell));
    }
    return true;
}

}  // namespace puzzles
