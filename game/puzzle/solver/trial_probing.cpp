// Rounds over the open cells until a whole round settles nothing.
#include "game/puzzle/solver/trial_probing.h"

#include <algorithm>

namespace game::solver {

// There is one remembered value and one stamp per cell, all stamped 0 at first.
TrialProber::TrialProber(TrailBoard& board, SolverBudget& budget)
    : board_(board), budget_(budget), seenValue_(board.cellCount()), seenStamp_(board.cellCount(), 0) {}

// The count includes the tried cell itself. A remembering trial bumps stamp_, so older records
// stop matching without clearing the arrays. The second trial keeps in common_ only the cells it
// set to the same value as the stamped first trial, and only when it stayed consistent. Either way
// the board is undone to where it stood.
bool TrialProber::trial(size_t cell, Cell value, size_t& count, bool remember) {
    const size_t mark = board_.mark();
    board_.assign(cell, value);
    const bool consistent = board_.propagate();
    count = board_.mark() - mark;
    if (remember) {
        ++stamp_;
        for (size_t i = mark; i < board_.mark(); ++i) {
            const size_t set = board_.trail()[i];
            seenValue_[set] = board_.cell(set);
            seenStamp_[set] = stamp_;
        }
    } else {
        common_.clear();
        for (size_t i = mark; i < board_.mark() && consistent; ++i) {
            const size_t set = board_.trail()[i];
            if (seenStamp_[set] == stamp_ && seenValue_[set] == board_.cell(set))
                common_.emplace_back(set, board_.cell(set));
        }
    }
    board_.undoTo(mark);
    return consistent;
}

// All the cells are assigned first, then one propagate follows every change. False means a
// contradiction or an exhausted budget.
bool TrialProber::settle(const std::vector<std::pair<size_t, Cell>>& cells) {
    for (const auto& [cell, value] : cells) {
        if (board_.cell(cell) == Cell::Unknown)
            board_.assign(cell, value);
    }
    return board_.propagate();
}

// Each probed cell costs one budget step. Filled is tried first and remembered, and Empty is
// compared against it.
TrialProber::CellVerdict TrialProber::probeCell(size_t cell) {
    if (!budget_.spend())
        return CellVerdict::OutOfBudget;
    size_t filledCount = 0;
    size_t emptyCount = 0;
    const bool filledFits = trial(cell, Cell::Filled, filledCount, true);
    const bool emptyFits = trial(cell, Cell::Empty, emptyCount, false);
    // A trial can fail because time ran out, so the budget is checked before failed trials are
    // read as contradictions.
    if (budget_.exhausted())
        return CellVerdict::OutOfBudget;
    if (!filledFits && !emptyFits)
        return CellVerdict::Contradiction;
    // When only one value fits, that value alone is settled, and common_ is replaced with just
    // this cell.
    if (filledFits != emptyFits) {
        common_.assign(1, {cell, filledFits ? Cell::Filled : Cell::Empty});
    } else if (common_.empty()) {
        // An open cell scores the smaller of its two trials. For example, 12 cells set by Filled
        // and 3 by Empty score 3. With >=, a later cell with an equal score takes over.
        const size_t score = std::min(filledCount, emptyCount);
        if (score >= branchScore_) {
            branchScore_ = score;
            branchCell_ = cell;
        }
        return CellVerdict::Open;
    }
    if (!settle(common_))
        return budget_.exhausted() ? CellVerdict::OutOfBudget : CellVerdict::Contradiction;
    return CellVerdict::Settled;
}

// The cells are probed round and round from where the last cell was
// settled; a whole round without a settled cell is the fixed point, and its
// trials, all on the same board, choose the guess.
TrialOutcome TrialProber::probe() {
    const size_t cells = board_.cellCount();
    size_t sinceSettled = 0;
    branchScore_ = 0;
    branchCell_ = cells;
    // The loop stops after a full round with nothing settled, or once no cell is Unknown. In a
    // full round every Unknown cell came back Open, and every Open cell passes the >= test against
    // the reset score of 0. So on Stalled, branchCell_ names a real cell, not the sentinel
    // `cells`.
    for (size_t cell = 0; sinceSettled < cells && board_.unknownCount() > 0; cell = (cell + 1) % cells) {
        ++sinceSettled;
        if (board_.cell(cell) != Cell::Unknown)
            continue;
        switch (probeCell(cell)) {
            case CellVerdict::Contradiction:
                return TrialOutcome::Contradiction;
            case CellVerdict::OutOfBudget:
                return TrialOutcome::OutOfBudget;
            case CellVerdict::Settled:
                // A settle changes the board, so scores taken before it are stale and the choice
                // starts again.
                sinceSettled = 0;
                branchScore_ = 0;
                branchCell_ = cells;
                break;
            case CellVerdict::Open:
                break;
        }
    }
    return board_.unknownCount() == 0 ? TrialOutcome::Solved : TrialOutcome::Stalled;
}

}  // namespace game::solver
