// The text form our puzzle artists draw in: "pack.txt" with the pack's
// settings, and one file per puzzle with a title key, an optional order and
// the picture as rows of '#' (filled), '.' (empty) and '-' (inert).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/puzzle/solver/nonogram.h"

namespace puzzles {

inline constexpr const char* kPackSettingsFile = "pack.txt";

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

bool readTextFile(const std::filesystem::path& path, std::string& text, std::string& error);

}  // namespace puzzles
