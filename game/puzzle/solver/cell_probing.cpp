// Probing sweeps over the open cells until one fixes nothing.
#include "game/puzzle/solver/cell_probing.h"

#include "game/puzzle/solver/trail_board.h"

namespace game::solver {

namespace {

// A trial on the trail board, which holds the grid as it stands and takes
// the trial back by undoing its trail. Whether a trial ends in a
// contradiction does not depend on the order lines are solved in, and a
// trial's rounds are not counted, so the grade is the same as with a copy.
bool contradicts(TrailBoard& board, int cell, Cell guess) {
    const size_t mark = board.mark();
    board.assign(static_cast<size_t>(cell), guess);
    const bool consistent = board.propagate();
    board.undoTo(mark);
    return !consistent;
}

enum class SweepOutcome { Done, Contradiction, OutOfBudget };

// One sweep: a cell whose one value contradicts gets the other, and the lines
// follow before the sweep goes on. A run-out budget is told apart from a
// contradiction before anything is set, so the grid never takes a guess.
SweepOutcome probeSweep(LinePropagator& propagator, TrailBoard& board, const Nonogram& puzzle, Grid& grid, int& probes,
                        int& rounds, SolverBudget& budget) {
    board.reset(grid);
    for (int cell = 0; cell < static_cast<int>(grid.size()); ++cell) {
        if (grid[cell] != Cell::Unknown)
            continue;
        if (!budget.spend())
            return SweepOutcome::OutOfBudget;
        Cell forced = Cell::Unknown;
        if (contradicts(board, cell, Cell::Filled))
            forced = Cell::Empty;
        else if (contradicts(board, cell, Cell::Empty))
            forced = Cell::Filled;
        if (budget.exhausted())
            return SweepOutcome::OutOfBudget;
        if (forced == Cell::Unknown)
            continue;
        grid[cell] = forced;
        ++probes;
        if (!propagator.propagateFrom(grid, cell / puzzle.width, cell % puzzle.width, rounds))
            return budget.exhausted() ? SweepOutcome::OutOfBudget : SweepOutcome::Contradiction;
        board.reset(grid);
    }
    return SweepOutcome::Done;
}

}  // namespace

ProbeOutcome probeToFixedPoint(LinePropagator& propagator, const Nonogram& puzzle, Grid& grid, int& probes, int& rounds,
                               SolverBudget& budget) {
    if (!propagator.propagate(grid, rounds))
        return budget.exhausted() ? ProbeOutcome::OutOfBudget : ProbeOutcome::Contradiction;
    TrailBoard board(puzzle, budget);
    while (!isSolved(grid)) {
        const int probesBefore = probes;
        switch (probeSweep(propagator, board, puzzle, grid, probes, rounds, budget)) {
            case SweepOutcome::Contradiction:
                return ProbeOutcome::Contradiction;
            case SweepOutcome::OutOfBudget:
                return ProbeOutcome::OutOfBudget;
            case SweepOutcome::Done:
                break;
        }
        if (probes == probesBefore)
            return ProbeOutcome::Stalled;
    }
    return ProbeOutcome::Solved;
}

}  // namespace game::solver
