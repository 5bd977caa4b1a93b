// The player's own puzzle files, from the "puzzles" folder beside the save:
// which files are there, and each one read, sized against the screen and
// proven by the solver, so that only a puzzle with exactly one solution that
// fits the play area is played and every other says why in words.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/puzzle/solver/nonogram.h"
#include "game/puzzle/solver/solver_budget.h"

namespace game {

// The folder's name inside the user folder.
inline constexpr const char* kUserPuzzleFolder = "puzzles";
// A file not proven within this budget is shown as not proven, never played.
inline constexpr solver::SolverLimits kUserPuzzleLimits{5'000'000, 20.0};

enum class UserPuzzleVerdict { Playable, Broken, TooLarge, NoSolution, Ambiguous, NotProven };

struct UserPuzzle {
    std::filesystem::path file;
    // The file's own title, or its name without the extension.
    std::string title;
    UserPuzzleVerdict verdict = UserPuzzleVerdict::Broken;
    // Why a puzzle that is not playable is locked, for the player.
    std::string reason;
    // The hash of the clues, which names the puzzle's progress: a renamed
    // file keeps it.
    uint64_t clueHash = 0;
    solver::Nonogram puzzle;
    // The single solution of a playable puzzle.
    solver::Grid solution;
};

// The puzzle files (".non", ".nin", ".xml", ".txt") directly in `folder`, by
// name; none when the folder is missing or unreadable.
std::vector<std::filesystem::path> userPuzzleFiles(const std::filesystem::path& folder);

// Reads and judges one file; never throws, whatever the file holds.
UserPuzzle vetUserPuzzle(const std::filesystem::path& file, solver::SolverLimits limits = kUserPuzzleLimits);

// FNV-1a over the size and every clue, rows then columns.
uint64_t clueHashOf(const solver::Nonogram& puzzle);

// The hash as the save keeps it: 16 lower-case hexadecimal digits.
std::string clueHashText(uint64_t hash);

}  // namespace game
