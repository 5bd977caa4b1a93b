// Clues as a reader collects them, each with the line of the file it came
// from, and the checks every outside format shares before a puzzle is made:
// a size from 1 to kLargestImportSide a side, one clue per row and column,
// numbers that are whole, not negative, a 0 only alone, and runs that fit
// their line. Every message names the file and, where there is one, the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/solver/nonogram.h"

namespace puzzles {

// Outside boards larger than this cannot be shown by the game; it also keeps
// the solver's tables small.
inline constexpr int kLargestImportSide = 200;

struct ClueSheet {
    int width = 0;
    int height = 0;
    std::vector<game::solver::Clue> rows;
    std::vector<game::solver::Clue> columns;
    std::vector<int> rowLines;  // the file line of each clue (0: none)
    std::vector<int> columnLines;
};

// Numbers separated by blanks and `separator`; on a fault `problem` says
// which value and why (the caller adds the file and line).
bool readClueNumbers(std::string_view text, char separator, game::solver::Clue& clue, std::string& problem);

// "Import: "name" line N: " or "Import: "name": " when the line is unknown.
std::string importPlace(const std::string& name, int line);

// Checks the sheet and makes the puzzle; `puzzle` is untouched on failure.
bool finishSheet(const ClueSheet& sheet, const std::string& name, game::solver::Nonogram& puzzle, std::string& error);

}  // namespace puzzles
