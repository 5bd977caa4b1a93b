// Readers of the two public corpus formats our tests and benchmarks use
// (clues only, never shipped): ".non" (keyword sections "width", "height",
// "rows", "columns", runs separated by commas) and ".nin" ("W H", then the
// row clues and the column clues one line each, "0" for an empty line).
#pragma once

#include <string>
#include <string_view>

#include "game/puzzle/solver/nonogram.h"

namespace puzzles {

bool parseNonClues(std::string_view text, const std::string& name, game::solver::Nonogram& puzzle, std::string& error);
bool parseNinClues(std::string_view text, const std::string& name, game::solver::Nonogram& puzzle, std::string& error);

}  // namespace puzzles
