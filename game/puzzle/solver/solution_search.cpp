// Depth-first search with an explicit stack of guesses, so that a deep tree
// (one guess per cell at worst) cannot exhaust the thread's stack. Each
// guess is taken back by undoing the board's trail.
#include "game/puzzle/solver/solution_search.h"

#include <vector>

#include "game/puzzle/solver/trail_board.h"
#include "game/puzzle/solver/trial_probing.h"

namespace game::solver {

namespace {

struct Guess {
    size_t cell = 0;
    size_t mark = 0;  // the trail before the guess
    int tried = 0;    // values tried so far: Filled first, then Empty
};

class Search {
public:
    Search(const Nonogram& puzzle, int limit, SolverLimits limits)
        : budget_(limits), board_(puzzle, budget_), prober_(board_, budget_), limit_(limit) {}

    SearchResult run() {
        board_.queueAll();
        if (board_.propagate())
            settleNode();
        while (!finished() && !guesses_.empty())
            nextBranch();
        result_.gaveUp = budget_.exhausted() && result_.solutions < limit_;
        result_.steps = budget_.steps();
        return result_;
    }

private:
    bool finished() const { return result_.solutions >= limit_ || budget_.exhausted(); }

    // Probes the board as it stands: a contradiction ends the branch, a
    // solution is counted, a stall opens a guess for the loop to follow.
    void settleNode() {
        switch (prober_.probe()) {
            case TrialOutcome::Solved:
                if (result_.solutions++ == 0)
                    result_.firstSolution = board_.grid();
                return;
            case TrialOutcome::Stalled:
                ++result_.nodes;
                guesses_.push_back({prober_.branchCell(), board_.mark(), 0});
                return;
            case TrialOutcome::Contradiction:
            case TrialOutcome::OutOfBudget:
                return;
        }
    }

    // Tries the deepest guess's next value, or takes the guess back when
    // both were tried.
    void nextBranch() {
        Guess& guess = guesses_.back();
        board_.undoTo(guess.mark);
        if (guess.tried == 2) {
            guesses_.pop_back();
            return;
        }
        if (!budget_.spend())
            return;
        const size_t cell = guess.cell;
        board_.assign(cell, guess.tried++ == 0 ? Cell::Filled : Cell::Empty);
        if (board_.propagate())
            settleNode();
    }

    SolverBudget budget_;
    TrailBoard board_;
    TrialProber prober_;
    int limit_;
    std::vector<Guess> guesses_;
    SearchResult result_;
};

}  // namespace

SearchResult countSolutions(const Nonogram& puzzle, int limit, SolverLimits limits) {
    return Search(puzzle, limit, limits).run();
}

}  // namespace game::solver
