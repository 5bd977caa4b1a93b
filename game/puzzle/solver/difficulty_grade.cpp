// Grading: line solving, and where it stalls, probing one cell at a time.
#include "game/puzzle/solver/difficulty_grade.h"

#include "game/puzzle/solver/line_propagation.h"

namespace game::solver {

namespace {

// Whether giving `cell` the value `guess` leads the lines to a contradiction.
bool contradicts(LinePropagator& propagator, const Nonogram& puzzle, const Grid& grid, int cell, Cell guess) {
    Grid trial = grid;
    trial[cell] = guess;
    return !propagator.propagateFrom(trial, cell / puzzle.width, cell % puzzle.width);
}

// Fixes the first cell whose one value contradicts; false when none does.
bool probeOneCell(LinePropagator& propagator, const Nonogram& puzzle, Grid& grid) {
    for (int cell = 0; cell < static_cast<int>(grid.size()); ++cell) {
        if (grid[cell] != Cell::Unknown) continue;
        if (contradicts(propagator, puzzle, grid, cell, Cell::Filled)) {
            grid[cell] = Cell::Empty;
            return true;
        }
        if (contradicts(propagator, puzzle, grid, cell, Cell::Empty)) {
            grid[cell] = Cell::Filled;
            return true;
        }
    }
    return false;
}

}  // namespace

Deduction deduce(const Nonogram& puzzle) {
    Deduction deduction{puzzle.start, {}};
    Grade& grade = deduction.grade;
    LinePropagator propagator(puzzle);
    grade.consistent = propagator.propagate(deduction.grid, grade.rounds);
    grade.lineSolvable = grade.consistent && isSolved(deduction.grid);
    while (grade.consistent && !isSolved(deduction.grid)) {
        if (!probeOneCell(propagator, puzzle, deduction.grid)) {
            grade.needsSearch = true;
            break;
        }
        ++grade.probes;
        grade.consistent = propagator.propagate(deduction.grid, grade.rounds);
    }
    grade.score = grade.rounds + kProbeWeight * grade.probes + (grade.needsSearch ? kSearchWeight : 0);
    return deduction;
}

}  // namespace game::solver
