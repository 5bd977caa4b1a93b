// Probing sweeps over the open cells until one fixes nothing.
#include "game/puzzle/solver/cell_probing.h"

namespace game::solver {

namespace {

bool contradicts(LinePropagator& propagator, const Nonogram& puzzle, const Grid& grid, int cell, Cell guess) {
    Grid trial = grid;
    trial[cell] = guess;
    int rounds = 0;
    return !propagator.propagateFrom(trial, cell / puzzle.width, cell % puzzle.width, rounds);
}

// One sweep: a cell whose one value contradicts gets the other, and the lines
// follow before the sweep goes on. False when the grid turns out contradictory.
bool probeSweep(LinePropagator& propagator, const Nonogram& puzzle, Grid& grid, int& probes, int& rounds) {
    for (int cell = 0; cell < static_cast<int>(grid.size()); ++cell) {
        if (grid[cell] != Cell::Unknown)
            continue;
        Cell forced = Cell::Unknown;
        if (contradicts(propagator, puzzle, grid, cell, Cell::Filled))
            forced = Cell::Empty;
        else if (contradicts(propagator, puzzle, grid, cell, Cell::Empty))
            forced = Cell::Filled;
        if (forced == Cell::Unknown)
            continue;
        grid[cell] = forced;
        ++probes;
        if (!propagator.propagateFrom(grid, cell / puzzle.width, cell % puzzle.width, rounds))
            return false;
    }
    return true;
}

}  // namespace

ProbeOutcome probeToFixedPoint(LinePropagator& propagator, const Nonogram& puzzle, Grid& grid, int& probes,
                               int& rounds) {
    if (!propagator.propagate(grid, rounds))
        return ProbeOutcome::Contradiction;
    while (!isSolved(grid)) {
        const int probesBefore = probes;
        if (!probeSweep(propagator, puzzle, grid, probes, rounds))
            return ProbeOutcome::Contradiction;
        if (probes == probesBefore)
            return ProbeOutcome::Stalled;
    }
    return ProbeOutcome::Solved;
}

}  // namespace game::solver
