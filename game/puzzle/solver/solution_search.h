// The complete solver: line solving and probing at every node, then a guess
// on the cell whose trials settle the most, counting solutions up to a limit,
// which proves a puzzle unique (limit 2). It stops within its budget and
// then says it gave up rather than running on.
#pragma once

#include <cstdint>

#include "game/puzzle/solver/nonogram.h"
#include "game/puzzle/solver/solver_budget.h"

namespace game::solver {

struct SearchResult {
    int solutions = 0;    // 0, 1 or `limit` (stops counting there)
    bool gaveUp = false;  // the budget ran out before the count was settled
    int64_t nodes = 0;    // guesses made
    int64_t steps = 0;    // guesses and probes, as the budget counts them
    Grid firstSolution;   // valid when solutions > 0
};

SearchResult countSolutions(const Nonogram& puzzle, int limit = 2, SolverLimits limits = {});
// Spends from a budget shared with other work on the same puzzle.
SearchResult countSolutions(const Nonogram& puzzle, int limit, SolverBudget& budget);

}  // namespace game::solver
