// Boards for the solver tests written as text: '#' filled, '.' empty,
// '-' inert, '?' unknown, one string per row.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/solver/nonogram.h"

namespace game::testing {

using game::solver::Cell;
using game::solver::Grid;

// Any symbol other than '#', '.' or '-', '?' included, is Unknown.
inline Cell cellOf(char symbol) {
    switch (symbol) {
        case '#':
            return Cell::Filled;
        case '.':
            return Cell::Empty;
        case '-':
            return Cell::Inert;
        default:
            return Cell::Unknown;
    }
}

// Rows are joined one after another into one flat grid; their lengths are not checked against each
// other.
inline Grid gridOf(const std::vector<std::string>& rows) {
    Grid grid;
    for (const std::string& row : rows) {
        for (const char symbol : row)
            grid.push_back(cellOf(symbol));
    }
    return grid;
}

// Width comes from the first row and height from the number of rows; the clues are built from the
// picture taken as the solution.
inline game::solver::Nonogram puzzleOf(const std::vector<std::string>& rows) {
    return game::solver::nonogramFromSolution(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                                              gridOf(rows));
}

}  // namespace game::testing
