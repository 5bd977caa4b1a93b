// The packs as the bake finds them under assets/puzzles: every folder
// "<N>_<name>" with its "pack.txt" and puzzle files, each puzzle checked to
// have exactly one solution and a known title, in the order it will be played.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/puzzle/solver/difficulty_grade.h"
#include "game/puzzle/imports/puzzle_source.h"

namespace bake {

struct PlannedLevel {
    std::string sourceName;  // the puzzle file, for messages
    puzzles::PuzzleSource source;
    game::solver::Grade grade;
};

struct PackPlan {
    int id = 0;  // N of the folder name
    puzzles::PackSource settings;
    std::vector<PlannedLevel> levels;  // in play order
};

// Packs by rising id. False with a message naming the file on any fault.
bool planPacks(const std::filesystem::path& puzzleFolder, const std::set<std::string>& knownKeys,
               std::vector<PackPlan>& packs, std::string& error);

// Play order: puzzles with an "order" first, by it; then the rest by rising
// grade; file name breaks ties so the order never depends on the file system.
void sortForPlay(std::vector<PlannedLevel>& levels);

}  // namespace bake
