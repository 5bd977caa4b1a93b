// Rounds of line solving; a changed cell makes its crossing line dirty.
#include "game/puzzle/solver/line_propagation.h"

#include <algorithm>

namespace game::solver {

// Each row and column has a dirty flag. The cache is sized for the longer side, since rows and
// columns share it.
LinePropagator::LinePropagator(const Nonogram& puzzle, SolverBudget& budget)
    : puzzle_(puzzle),
      budget_(budget),
      rowDirty_(static_cast<size_t>(puzzle.height), 0),
      columnDirty_(static_cast<size_t>(puzzle.width), 0),
      cache_(static_cast<size_t>(std::max(puzzle.width, puzzle.height))) {}

bool LinePropagator::propagate(Grid& grid, int& rounds) {
    // Every line starts dirty, so each one is solved at least once.
    std::fill(rowDirty_.begin(), rowDirty_.end(), 1);
    std::fill(columnDirty_.begin(), columnDirty_.end(), 1);
    return runRounds(grid, rounds);
}

// Only the row and column through the given cell start dirty.
bool LinePropagator::propagateFrom(Grid& grid, int row, int column, int& rounds) {
    std::fill(rowDirty_.begin(), rowDirty_.end(), 0);
    std::fill(columnDirty_.begin(), columnDirty_.end(), 0);
    rowDirty_[row] = 1;
    columnDirty_[column] = 1;
    return runRounds(grid, rounds);
}

// Rows are solved first, then columns. A column marked dirty by a row in this pass is solved in
// the same pass, but a row marked dirty by a column waits for the next. The loop ends once no flag
// is left set.
bool LinePropagator::runRounds(Grid& grid, int& rounds) {
    bool anyDirty = true;
    while (anyDirty) {
        ++rounds;
        for (int row = 0; row < puzzle_.height; ++row) {
            if (rowDirty_[row] && !solveLine(grid, true, row))
                return false;
        }
        for (int column = 0; column < puzzle_.width; ++column) {
            if (columnDirty_[column] && !solveLine(grid, false, column))
                return false;
        }
        anyDirty = std::find(rowDirty_.begin(), rowDirty_.end(), 1) != rowDirty_.end() ||
                   std::find(columnDirty_.begin(), columnDirty_.end(), 1) != columnDirty_.end();
    }
    return true;
}

// Solves one line and marks the crossing lines of every cell it fixed.
bool LinePropagator::solveLine(Grid& grid, bool isRow, int index) {
    // A spent budget returns false just like a contradiction, so the caller must ask the budget
    // which one happened.
    if (!budget_.stillHasTime())
        return false;
    (isRow ? rowDirty_ : columnDirty_)[index] = 0;
    const int length = isRow ? puzzle_.width : puzzle_.height;
    // Row r starts at cell r*width with step 1, and column c starts at cell c with step width. For
    // example, with width 5, column 2 holds cells 2, 7, 12 and so on.
    const int first = isRow ? index * puzzle_.width : index;
    const int step = isRow ? 1 : puzzle_.width;
    line_.resize(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        line_[i] = grid[first + i * step];
    const Clue& clue = isRow ? puzzle_.rowClues[index] : puzzle_.columnClues[index];
    // Columns are numbered after the rows, so every line gets its own id in the cache.
    const int lineId = isRow ? index : puzzle_.height + index;
    // On a contradiction the grid is left as it was.
    if (!cache_.solve(lineId, clue, line_))
        return false;
    for (int i = 0; i < length; ++i) {
        Cell& cell = grid[first + i * step];
        if (cell == line_[i])
            continue;
        cell = line_[i];
        (isRow ? columnDirty_ : rowDirty_)[i] = 1;
    }
    return true;
}

}  // namespace game::solver
