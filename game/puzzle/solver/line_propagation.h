// Line solving over the whole board to a fixed point: rows and columns are
// solved in rounds, each round taking every line whose cells changed in the
// round before, until nothing changes or a line has no placement left.
#pragma once

#include <vector>

#include "game/puzzle/solver/line_cache.h"
#include "game/puzzle/solver/nonogram.h"
#include "game/puzzle/solver/solver_budget.h"

namespace game::solver {

class LinePropagator {
public:
    LinePropagator(const Nonogram& puzzle, SolverBudget& budget);

    // Every line is solved at least once. False on a contradiction, and when
    // the budget runs out (the caller asks the budget which). `rounds` grows
    // by the rounds it took.
    bool propagate(Grid& grid, int& rounds);
    // Only the row and column of a cell just set are looked at first.
    bool propagateFrom(Grid& grid, int row, int column, int& rounds);

private:
    bool runRounds(Grid& grid, int& rounds);
    bool solveLine(Grid& grid, bool isRow, int index);

    const Nonogram& puzzle_;
    SolverBudget& budget_;
    std::vector<Cell> line_;
    std::vector<char> rowDirty_;
    std::vector<char> columnDirty_;
    LineCache cache_;
};

}  // namespace game::solver
