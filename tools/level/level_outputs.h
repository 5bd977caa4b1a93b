// What the level tool writes: a drawn board (render), a puzzle source
// (import) and a level file of ours (convert). Every output is written whole
// beside its name and renamed over it, so a full disk, a device or a link at
// the name is reported and never half-written or written through.
#pragma once

#include <string>

#include "game/puzzle/imports/loaded_puzzle.h"

namespace puzzles {

bool writeOutput(const std::string& path, const std::string& bytes, std::string& error);

// The puzzle source of a solved picture, titled "pz_imported".
std::string sourceText(const game::solver::Nonogram& puzzle, const game::solver::Grid& grid);

// A level file laid out by the rule of the shipped ones; false with a
// message when the board does not fit the screen at a readable size.
bool levelText(const game::solver::Nonogram& puzzle, const game::solver::Grid& solution, const std::string& title,
               std::string& text, std::string& error);

}  // namespace puzzles
