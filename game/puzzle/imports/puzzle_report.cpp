// The verdict and the two forms of the facts.
#include "game/puzzle/imports/puzzle_report.h"

#include <algorithm>
#include <cstdio>

namespace puzzles {

namespace {

using game::solver::Cell;
using game::solver::Clue;

// Builds an array of arrays, so {{3,1},{}} becomes "[[3,1],[]]". Only the first inner array
// follows the bare "[" (size 1); later ones get a comma.
std::string cluesJson(const std::vector<Clue>& clues) {
    std::string text = "[";
    for (const Clue& clue : clues) {
        text += text.size() > 1 ? ",[" : "[";
        for (size_t index = 0; index < clue.size(); ++index)
            text += (index > 0 ? "," : "") + std::to_string(clue[index]);
        text += "]";
    }
    return text + "]";
}

// The JSON "solutions" value: a number for none or one, a string otherwise. NotProven, and any
// value outside the cases, falls through to "unknown".
std::string solutionsJson(Verdict verdict) {
    switch (verdict) {
        case Verdict::Unique:
            return "1";
        case Verdict::NoSolution:
            return "0";
        case Verdict::Many:
            return "\"many\"";
        case Verdict::NotProven:
            break;
    }
    return "\"unknown\"";
}

// Counts Filled cells only; Empty and Inert cells are not counted.
long filledCells(const game::solver::Grid& grid) {
    return static_cast<long>(std::count(grid.begin(), grid.end(), Cell::Filled));
}

}  // namespace

PuzzleFacts examine(const game::solver::Nonogram& puzzle, game::solver::SolverLimits limits) {
    PuzzleFacts facts;
    game::solver::SolverBudget budget(limits);
    // Search and deduction are given the same budget object. A limit of 2 is enough, since the
    // verdict below only tells 0, 1 and more apart.
    facts.search = game::solver::countSolutions(puzzle, 2, budget);
    facts.deduction = game::solver::deduce(puzzle, budget);
    // `gaveUp` is checked first, so a count cut short by the budget never becomes a verdict.
    facts.verdict = facts.search.gaveUp           ? Verdict::NotProven
                    : facts.search.solutions == 0 ? Verdict::NoSolution
                    : facts.search.solutions == 1 ? Verdict::Unique
                                                  : Verdict::Many;
    return facts;
}

std::string verdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Unique:
            return "unique";
        case Verdict::NoSolution:
            return "no solution";
        case Verdict::Many:
            return "not unique";
        case Verdict::NotProven:
            break;
    }
    return "not proven";
}

std::string gradeText(const game::solver::Grade& grade) {
    // The order matters: an unsettled grade is reported as such whatever its other flags say.
    const char* kind = !grade.settled       ? "not settled within the budget"
                       : grade.lineSolvable ? "line-solvable"
                       : grade.needsSearch  ? "needs guessing"
                                            : "needs probing";
    return "grade " + std::to_string(grade.score) + " (" + kind + ", " + std::to_string(grade.rounds) + " rounds, " +
           std::to_string(grade.probes) + " probes)";
}

std::string infoText(const std::string& file, const LoadedPuzzle& loaded, const PuzzleFacts& facts) {
    const game::solver::Nonogram& puzzle = loaded.puzzle;
    std::string text = file + ": " + std::to_string(puzzle.width) + "x" + std::to_string(puzzle.height);
    if (loaded.drawing) {
        // "%.0f%%" rounds the share to a whole percent: 7 filled cells of 25 give "28%".
        char share[32];
        std::snprintf(
            share, sizeof share, "%.0f%%",
            100.0 * static_cast<double>(filledCells(*loaded.drawing)) / static_cast<double>(loaded.drawing->size()));
        text += std::string(", ") + share + " filled";
    }
    return text + ", " + verdictText(facts.verdict) + ", " + gradeText(facts.deduction.grade);
}

std::string infoJson(const std::string& file, const LoadedPuzzle& loaded, const PuzzleFacts& facts) {
    const game::solver::Nonogram& puzzle = loaded.puzzle;
    const game::solver::Grade& grade = facts.deduction.grade;
    // Keys are in a fixed order; "filled" appears only when there is a drawing.
    std::string json = "{\"file\":" + jsonString(file) + ",\"cols\":" + std::to_string(puzzle.width) +
                       ",\"rows\":" + std::to_string(puzzle.height) + ",\"row_clues\":" + cluesJson(puzzle.rowClues) +
                       ",\"col_clues\":" + cluesJson(puzzle.columnClues);
    if (loaded.drawing)
        json += ",\"filled\":" + std::to_string(filledCells(*loaded.drawing));
    json += ",\"solutions\":" + solutionsJson(facts.verdict);
    json += std::string(",\"line_solvable\":") + (grade.lineSolvable ? "true" : "false");
    return json + ",\"difficulty\":" + std::to_string(grade.score) + "}";
}

std::string jsonString(const std::string& text) {
    std::string json = "\"";
    for (const char symbol : text) {
        const auto code = static_cast<unsigned char>(symbol);
        if (symbol == '"' || symbol == '\\') {
            json += '\\';
            json += symbol;
        } else if (code < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            json += escaped;
        } else {
            json += symbol;
        }
    }
    return json + "\"";
}

}  // namespace puzzles
