// Grading: line solving, and where it stalls, probing one cell at a time.
#include "game/puzzle/solver/difficulty_grade.h"

#include "game/puzzle/solver/cell_probing.h"

namespace game::solver {

Deduction deduce(const Nonogram& puzzle, SolverBudget& budget) {
    Deduction deduction{puzzle.start, {}};
    Grade& grade = deduction.grade;
    LinePropagator propagator(puzzle, budget);
    // A successful first pass is marked Stalled only as a placeholder; a failed pass asks the
    // budget whether time ran out or the clues contradict each other.
    ProbeOutcome outcome = propagator.propagate(deduction.grid, grade.rounds) ? ProbeOutcome::Stalled
                           : budget.exhausted()                               ? ProbeOutcome::OutOfBudget
                                                                              : ProbeOutcome::Contradiction;
    grade.lineSolvable = outcome == ProbeOutcome::Stalled && isSolved(deduction.grid);
    if (outcome == ProbeOutcome::Stalled && !grade.lineSolvable)
        outcome = probeToFixedPoint(propagator, puzzle, deduction.grid, grade.probes, grade.rounds, budget);
    grade.consistent = outcome != ProbeOutcome::Contradiction;
    grade.needsSearch = outcome == ProbeOutcome::Stalled && !grade.lineSolvable;
    grade.settled = outcome != ProbeOutcome::OutOfBudget;
    // For example, 7 rounds and 2 probes score 7 + 20 = 27, and 1027 if even probing stalls. A run
    // cut short by the budget scores only the work done so far.
    grade.score = grade.rounds + kProbeWeight * grade.probes + (grade.needsSearch ? kSearchWeight : 0);
    return deduction;
}

Deduction deduce(const Nonogram& puzzle, SolverLimits limits) {
    // A fresh budget for this puzzle alone.
    SolverBudget budget(limits);
    return deduce(puzzle, budget);
}

}  // namespace game::solver
