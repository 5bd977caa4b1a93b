// A solved board drawn to a PNG file with Cairo, to look at a drawing: ink
// on paper, inert cells locked grey, the 5-cell blocks ruled thicker.
#pragma once

#include <filesystem>
#include <string>

#include "game/puzzle/solver/nonogram.h"

namespace puzzles {

bool renderBoard(const game::solver::Nonogram& puzzle, const game::solver::Grid& grid, int cellSize,
                 const std::filesystem::path& png, std::string& error);

}  // namespace puzzles
