// How hard a puzzle is for a person who reasons line by line. The grade is
// the number of rounds of line solving (a round looks once at every line that
// changed), plus a heavy weight for every cell that line solving alone cannot
// reach and that needs a probe (assume a value, follow the lines to a
// contradiction), plus a larger one when even probing stalls and only
// guessing finishes the picture.
#pragma once

#include "game/puzzle/solver/nonogram.h"
#include "game/puzzle/solver/solver_budget.h"

namespace game::solver {

inline constexpr int kProbeWeight = 10;
inline constexpr int kSearchWeight = 1000;

struct Grade {
    bool consistent = true;     // false: the clues contradict each other
    bool lineSolvable = false;  // line solving alone finishes the picture
    bool needsSearch = false;   // neither line solving nor probing finishes it
    bool settled = true;        // false: the budget ran out first and the grade counts what was done
    int rounds = 0;
    int probes = 0;
    int score = 0;  // rounds + kProbeWeight * probes (+ kSearchWeight)
};

struct Deduction {
    Grid grid;  // every cell the clues fix by line solving and probing; the rest Unknown
    Grade grade;
};

Deduction deduce(const Nonogram& puzzle, SolverLimits limits = {});
// Spends from a budget shared with other work on the same puzzle.
Deduction deduce(const Nonogram& puzzle, SolverBudget& budget);

}  // namespace game::solver
