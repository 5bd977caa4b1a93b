// Any file the level tool accepts, read into clues and, where the file holds
// one, the drawn picture: a puzzle source (.txt), a level of ours or the XML
// export of puzzle sites (.xml), or the text formats ".non" and ".nin".
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/puzzle/solver/nonogram.h"

namespace puzzles {

// Level files use these values for a cell's "type".
inline constexpr int kLevelCellFilled = 100;
inline constexpr int kLevelCellEmpty = 101;
inline constexpr int kLevelCellInert = 103;
// Boards the game can show are far smaller; this only stops absurd input.
inline constexpr int kLargestLevelSide = 200;

struct LoadedPuzzle {
    game::solver::Nonogram puzzle;
    std::optional<game::solver::Grid> drawing;  // none for clues without a solution
    std::string title;                          // the file's own title, when it has one
};

bool loadPuzzleFile(const std::filesystem::path& path, LoadedPuzzle& loaded, std::string& error);

// The cells of a level document's "gElements" and its "grid" size.
bool parseLevelDocument(std::string_view text, const std::string& name, LoadedPuzzle& loaded, std::string& error);

}  // namespace puzzles
