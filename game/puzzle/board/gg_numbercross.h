// GG_NUMBERCROSS: the clue model of the board: builds the clues of every row
// and column from the solution and judges which ones the player has completed.
#pragma once

#include <memory>
#include <vector>

#include "game/puzzle/board/gg_clue.h"

namespace game {

class GG_ELEMENT;

using GG_CELL_LIST = std::vector<std::unique_ptr<GG_ELEMENT>>;
using GG_CLUE_LINE = std::vector<std::unique_ptr<GG_CLUE>>;

class GG_NUMBERCROSS {
public:
    // All clues from the cells' solution (row-major, cols x rows cells).
    void Build(const GG_CELL_LIST& cellList, int columns, int rowCount);
    // Re-judges the clues of one row and one column until nothing changes.
    void UpdateClues(int row, int col);
    void Clear();

    // A run of the same length still fits beyond both gaps around the clue
    // when this is false.
    bool ForcedPlacement(const GG_CLUE& clue, bool isRow) const;

    std::vector<GG_CLUE_LINE> rowClues;
    std::vector<GG_CLUE_LINE> colClues;
    int cols = 0;
    int rows = 0;
    const GG_CELL_LIST* cells = nullptr;

private:
    // Walks one row (isRow) or column of the board.
    struct Line;
    Line RowLine(int row) const;
    Line ColumnLine(int col) const;
    bool UpdateLine(GG_CLUE_LINE& clues, const Line& line, bool isRow);
};

}  // namespace game
