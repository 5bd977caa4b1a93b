// Depth-first search with an explicit stack of guesses, so that a deep tree
// (one guess per cell at worst) cannot exhaust the thread's stack. Each
// guess is taken back by undoing the board's trail.
#include "game/puzzle/solver/solution_search.h"

#include <algorithm>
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

// A quick look first: guesses with line solving only, on a small budget.
// Boards with many solutions (the "1" on every line of a 200 x 200 board)
// show two of them at once this way, where probing every cell of every node
// would spend minutes; a unique board loses little to it.
constexpr int64_t kQuickLookSteps = 400;
constexpr double kQuickLookShare = 0.25;

class Search {
public:
    Search(const Nonogram& puzzle, int limit, SolverBudget& budget, bool probing)
        : budget_(budget), board_(puzzle, budget_), prober_(board_, budget_), limit_(limit), probing_(probing) {}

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
        switch (probing_ ? prober_.probe() : lineSolvedOutcome()) {
            case TrialOutcome::Solved:
                if (result_.solutions++ == 0)
                    result_.firstSolution = board_.grid();
                return;
            case TrialOutcome::Stalled:
                ++result_.nodes;
                guesses_.push_back({probing_ ? prober_.branchCell() : quickGuess_, board_.mark(), 0});
                return;
            case TrialOutcome::Contradiction:
            case TrialOutcome::OutOfBudget:
                return;
        }
    }

    // Without probing the board is as line solving left it; the guess is
    // its first open cell.
    TrialOutcome lineSolvedOutcome() {
        for (size_t cell = 0; cell < board_.cellCount(); ++cell) {
            if (board_.cell(cell) == Cell::Unknown) {
                quickGuess_ = cell;
                return TrialOutcome::Stalled;
            }
        }
        return TrialOutcome::Solved;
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

    SolverBudget& budget_;
    TrailBoard board_;
    TrialProber prober_;
    int limit_;
    bool probing_;
    size_t quickGuess_ = 0;
    std::vector<Guess> guesses_;
    SearchResult result_;
};

}  // namespace

SearchResult countSolutions(const Nonogram& puzzle, int limit, SolverBudget& budget) {
    SolverBudget quickBudget({std::min(kQuickLookSteps, budget.stepsLeft()), budget.secondsLeft() * kQuickLookShare});
    SearchResult quick = Search(puzzle, limit, quickBudget, false).run();
    if (!quick.gaveUp)
        return quick;
    return Search(puzzle, limit, budget, true).run();
}

SearchResult countSolutions(const Nonogram& puzzle, int limit, SolverLimits limits) {
    SolverBudget budget(limits);
    return countSolutions(puzzle, limit, budget);
}

}  // namespace game::solver
