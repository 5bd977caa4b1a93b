// Grading: line solving, and where it stalls, probing one cell at a time.
#include "game/puzzle/solver/difficulty_grade.h"

#include "game/puzzle/solver/cell_probing.h"

namespace game::solver {

Deduction deduce(const Nonogram& puzzle) {
    Deduction deduction{puzzle.start, {}};
    Grade& grade = deduction.grade;
    LinePropagator propagator(puzzle);
    grade.consistent = propagator.propagate(deduction.grid, grade.rounds);
    grade.lineSolvable = grade.consistent && isSolved(deduction.grid);
    if (grade.consistent && !grade.lineSolvable) {
        const ProbeOutcome outcome = probeToFixedPoint(propagator, puzzle, deduction.grid, grade.probes, grade.rounds);
        grade.consistent = outcome != ProbeOutcome::Contradiction;
        grade.needsSearch = outcome == ProbeOutcome::Stalled;
    }
    grade.score = grade.rounds + kProbeWeight * grade.probes + (grade.needsSearch ? kSearchWeight : 0);
    return deduction;
}

}  // namespace game::solver
