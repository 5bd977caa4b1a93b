// What the level tool says about one puzzle: the verdict of `check` (exactly
// one solution, none, several, or not proven within the budget) and the
// facts of `info`, as prose or as one JSON object a line.
#pragma once

#include <string>

#include "game/puzzle/solver/difficulty_grade.h"
#include "game/puzzle/solver/solution_search.h"
#include "game/puzzle/imports/loaded_puzzle.h"

namespace puzzles {

enum class Verdict { Unique, NoSolution, Many, NotProven };

struct PuzzleFacts {
    Verdict verdict = Verdict::NotProven;
    game::solver::SearchResult search;
    game::solver::Deduction deduction;
};

PuzzleFacts examine(const game::solver::Nonogram& puzzle, game::solver::SolverLimits limits);

// "unique", "no solution", "not unique" or "not proven".
std::string verdictText(Verdict verdict);
std::string gradeText(const game::solver::Grade& grade);

// One line of prose, and the JSON object (no line break).
std::string infoText(const std::string& file, const LoadedPuzzle& loaded, const PuzzleFacts& facts);
std::string infoJson(const std::string& file, const LoadedPuzzle& loaded, const PuzzleFacts& facts);

// A JSON string with its quotes.
std::string jsonString(const std::string& text);

}  // namespace puzzles
