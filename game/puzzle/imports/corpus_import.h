// Readers of the two public text formats players and tests bring: ".non"
// (keyword lines "width", "height", "title", "goal", then the sections
// "rows" and "columns", runs separated by commas) and ".nin" ("W H", then
// the row clues and the column clues one line each, "0" for an empty line).
// Both treat their input as hostile: every fault is refused with the file
// and the line named.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/puzzle/solver/nonogram.h"

namespace puzzles {

struct ImportedPuzzle {
    game::solver::Nonogram puzzle;
    std::optional<game::solver::Grid> goal;  // the solution, when the file gives one
    std::string title;                       // empty when the file has none
};

bool parseNonClues(std::string_view text, const std::string& name, ImportedPuzzle& imported, std::string& error);
bool parseNinClues(std::string_view text, const std::string& name, ImportedPuzzle& imported, std::string& error);

}  // namespace puzzles
