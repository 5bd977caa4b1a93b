// Probing sweeps over the open cells until one fixes nothing.
#include "game/puzzle/solver/cell_probing.h"

namespace game::solver {

namespace {

bool contradicts(LinePropagator& propagator, const Nonogram& puzzle, const Grid& grid, int cell, Cell guess) {
    Grid trial = grid;
    trial[static_cast<size_t>(cell)] = guess;
    int rounds = 0;
    return !propagator.propagateFrom(trial, cell / puzzle.width, cell % puzzle.width, rounds);
}

enum class SweepOutcome { Done, Contradiction, OutOfBudget };

// One sweep: a cell whose one value contradicts gets the other, and the lines
// follow before the sweep goes on. A run-out budget is told apart from a
// contradiction before anything is set, so the grid never takes a guess.
SweepOutcome probeSweep(LinePropagator& propagator, const Nonogram& puzzle, Grid& grid, int& probes, int& rounds,
                        SolverBudget& budget) {
    for (int cell = 0; cell < static_cast<int>(grid.size()); ++cell) {
        if (grid[cell] != Cell::Unknown)
            continue;
        if (!budget.spend())
            return SweepOutcome::OutOfBudget;
        Cell forced = Cell::Unknown;
        if (contradicts(propagator, puzzle, grid, cell, Cell::Filled))
            forced = Cell::Empty;
        else if (contradicts(propagator, puzzle, grid, cell, Cell::Empty))
            forced = Cell::Filled;
        if (budget.exhausted())
            return SweepOutcome::OutOfBudget;
        if (forced == Cell::Unknown)
            continue;
        grid[cell] = forced;
        ++probes;
        if (!propagator.propagateFrom(grid, cell / puzzle.width, cell % puzzle.width, rounds))
            return budget.exhausted() ? SweepOutcome::OutOfBudget : SweepOutcome::Contradiction;
    }
    return SweepOutcome::Done;
}

}  // namespace

ProbeOutcome probeToFixedPoint(LinePropagator& propagator, const Nonogram& puzzle, Grid& grid, int& probes, int& rounds,
                               SolverBudget& budget) {
    if (!propagator.propagate(grid, rounds))
        return budget.exhausted() ? ProbeOutcome::OutOfBudget : ProbeOutcome::Contradiction;
    while (!isSolved(grid)) {
        const int probesBefore = probes;
        switch (probeSweep(propagator, puzzle, grid, probes, rounds, budget)) {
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
