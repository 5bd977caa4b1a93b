// Boards written as rows of characters for the puzzle tests: '#' filled,
// '.' empty, 'x' inert.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/board/gg_element.h"
#include "game/puzzle/board/gg_numbercross.h"

namespace game::testing {

using BoardRows = std::vector<std::string>;

int cellTypeOf(char symbol);
// Cells in row-major order; every row must be as long as the first.
GG_CELL_LIST cellsFromRows(const BoardRows& rows);
// The "gElements" element of a level file for these rows.
std::string gElementsXml(const BoardRows& rows);

// A clue model over its own cells.
struct TestBoard {
    explicit TestBoard(const BoardRows& rows);
    GG_ELEMENT& cell(int row, int col) const;
    // Opens the cell with its right tool at once and re-judges its lines.
    void open(int row, int col);
    std::vector<int> rowLengths(int row) const;
    std::vector<int> columnLengths(int col) const;
    // One character per clue of the row: 'D' done, '-' not.
    std::string rowDone(int row) const;
    std::string columnDone(int col) const;

    GG_CELL_LIST cells;
    GG_NUMBERCROSS board;
};

}  // namespace game::testing
