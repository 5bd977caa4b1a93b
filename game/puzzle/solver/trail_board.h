// The board the complete solver works on: the cells, a queue of lines whose
// cells changed, and a trail of every cell set, so that a guess or a probe
// is taken back by undoing the trail instead of copying the board.
#pragma once

#include <cstddef>
#include <vector>

#include "game/puzzle/solver/line_cache.h"
#include "game/puzzle/solver/nonogram.h"
#include "game/puzzle/solver/solver_budget.h"

namespace game::solver {

class TrailBoard {
public:
    TrailBoard(const Nonogram& puzzle, SolverBudget& budget);

    const Grid& grid() const { return grid_; }
    Cell cell(size_t index) const { return grid_[index]; }
    size_t cellCount() const { return grid_.size(); }

    // Sets an Unknown cell and queues its row and column.
    void assign(size_t index, Cell value);
    // Takes these cells as they are, with an empty trail and queue.
    void reset(const Grid& grid);
    // Queues every line (the first look at a board).
    void queueAll();
    // Solves queued lines until none is left. False on a contradiction, and
    // when the budget runs out (the caller asks the budget which it was).
    bool propagate();

    // A point of the trail to come back to, and the way back.
    size_t mark() const { return trail_.size(); }
    void undoTo(size_t mark);
    // The cells set since `mark`, in order.
    const std::vector<size_t>& trail() const { return trail_; }
    size_t unknownCount() const { return unknown_; }

private:
    static constexpr size_t kNoLine = static_cast<size_t>(-1);

    void queueLine(size_t line);
    bool solveLine(size_t line);

    const Nonogram& puzzle_;
    SolverBudget& budget_;
    LineCache cache_;
    Grid grid_;
    std::vector<size_t> trail_;
    std::vector<size_t> queue_;  // a ring of line numbers: rows, then columns
    size_t queueHead_ = 0;
    size_t queued_ = 0;
    std::vector<char> inQueue_;
    size_t solving_ = kNoLine;
    std::vector<Cell> line_;
    size_t unknown_ = 0;
};

}  // namespace game::solver
