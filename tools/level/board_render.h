// A solved board drawn as PNG bytes with Cairo, to look at a drawing: ink
// on paper, inert cells locked grey, the 5-cell blocks ruled thicker.
#pragma once

#include <string>

#include "game/puzzle/solver/nonogram.h"

namespace puzzles {

bool renderBoard(const game::solver::Nonogram& puzzle, const game::solver::Grid& grid, int cellSize, std::string& png,
                 std::string& error);

}  // namespace puzzles
