// The text form our puzzle artists draw in: "pack.txt" with the pack's
// settings, and one file per puzzle with a title key, an optional order and
// the picture as rows of '#' (filled), '.' (empty) and '-' (inert).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/puzzle/solver/nonogram.h"

namespace puzzles {

inline constexpr const char* kPackSettingsFile = "pack.txt";
// Pictures larger than this cannot be shown by the game; the other formats
// stop at the same side.
inline constexpr int kLargestSourceSide = 200;
// Far above any puzzle file of the largest side in any format we read; a
// larger file is refused before it is read.
inline constexpr uintmax_t kLargestPuzzleFileBytes = uintmax_t{8} << 20;

struct PuzzleSource {
    std::string title;  // localisation key, "pz_<slug>"
    std::optional<int> order;
    int width = 0;
    int height = 0;
    game::solver::Grid solution;  // Filled, Empty or Inert, row by row
};

struct PackSource {
    std::string key;  // localisation key of the pack's name
    int starsToPass = 0;
    int price = 0;
    std::string theme;
};

// `name` only names the input in messages. False with `error` set on any
// fault; `puzzle` is then left as it was.
bool parsePuzzleSource(std::string_view text, const std::string& name, PuzzleSource& puzzle, std::string& error);
bool parsePackSource(std::string_view text, const std::string& name, PackSource& pack, std::string& error);

// Regular files of at most kLargestPuzzleFileBytes only: a folder, pipe or
// device is refused at once, never read.
bool readTextFile(const std::filesystem::path& path, std::string& text, std::string& error);

}  // namespace puzzles
