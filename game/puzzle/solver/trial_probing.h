// Probing on the trail board, as the complete solver does it at every node:
// each open cell is tried both ways with the lines followed. A value that
// ends in a contradiction gives the cell the other one; cells that both
// trials set alike are fixed too. When nothing more follows, the cell whose
// trials set the most cells both ways is the one to guess.
#pragma once

#include <cstddef>
#include <vector>

#include "game/puzzle/solver/solver_budget.h"
#include "game/puzzle/solver/trail_board.h"

namespace game::solver {

enum class TrialOutcome { Solved, Stalled, Contradiction, OutOfBudget };

class TrialProber {
public:
    TrialProber(TrailBoard& board, SolverBudget& budget);

    // Probes to a fixed point. On Stalled, branchCell() names the guess.
    TrialOutcome probe();
    size_t branchCell() const { return branchCell_; }

private:
    enum class CellVerdict { Open, Settled, Contradiction, OutOfBudget };

    CellVerdict probeCell(size_t cell);
    // Tries one value; false on a contradiction. The cells it set are kept
    // in `seen_` (value per cell, stamped) and their count returned in `count`.
    bool trial(size_t cell, Cell value, size_t& count, bool remember);
    bool settle(const std::vector<std::pair<size_t, Cell>>& cells);

    TrailBoard& board_;
    SolverBudget& budget_;
    std::vector<Cell> seenValue_;
    std::vector<unsigned> seenStamp_;
    unsigned stamp_ = 0;
    std::vector<std::pair<size_t, Cell>> common_;
    size_t branchCell_ = 0;
    size_t branchScore_ = 0;
};

}  // namespace game::solver
