// Probing: give one open cell a value, follow the lines, and when that ends
// in a contradiction the cell must hold the other value. Sound for every
// solution, so both the grade and the search use it.
#pragma once

#include "game/puzzle/solver/line_propagation.h"
#include "game/puzzle/solver/nonogram.h"

namespace game::solver {

enum class ProbeOutcome { Solved, Stalled, Contradiction, OutOfBudget };

// Line solving and probing until the grid is solved, no probe fixes a cell
// (stalled), the grid has no solution or the budget runs out (every probe
// is a step). `probes` and `rounds` grow by the cells probed and the rounds
// of line solving done.
ProbeOutcome probeToFixedPoint(LinePropagator& propagator, const Nonogram& puzzle, Grid& grid, int& probes, int& rounds,
                               SolverBudget& budget);

}  // namespace game::solver
