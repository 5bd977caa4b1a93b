// The line solver: a table of which prefixes and suffixes can hold which runs,
// then the union of every fitting run placement and every possible gap.
#include "game/puzzle/solver/line_solver.h"

namespace game::solver {

namespace {

bool blocked(Cell cell) {
    return cell == Cell::Empty || cell == Cell::Inert;
}

}  // namespace

bool LineSolver::fitsRun(int start, int length) const {
    const int end = start + length;
    return start >= 0 && end <= cells_ && blockedBefore_[end] == blockedBefore_[start];
}

// Run `run` may begin at `start`: the cells before hold runs 0..run-1 and
// the cell just before is free to be a gap.
bool LineSolver::canStart(int start, int run) const {
    if (start == 0)
        return run == 0;
    return (*line_)[start - 1] != Cell::Filled && prefix_[(start - 1) * (runs_ + 1) + run];
}

// Run `run` may end just before `end`: a gap may follow and the rest holds
// the later runs.
bool LineSolver::canEnd(int end, int run) const {
    if (end == cells_)
        return run == runs_ - 1;
    return (*line_)[end] != Cell::Filled && suffix_[(end + 1) * (runs_ + 1) + run + 1];
}

void LineSolver::fillPrefixTable() {
    const int stride = runs_ + 1;
    prefix_.assign(static_cast<size_t>((cells_ + 1) * stride), 0);
    prefix_[0] = 1;
    for (int i = 1; i <= cells_; ++i) {
        for (int j = 0; j <= runs_; ++j) {
            bool possible = (*line_)[i - 1] != Cell::Filled && prefix_[(i - 1) * stride + j];
            if (!possible && j > 0) {
                const int start = i - (*clue_)[j - 1];
                possible = fitsRun(start, (*clue_)[j - 1]) && canStart(start, j - 1);
            }
            prefix_[i * stride + j] = possible;
        }
    }
}

void LineSolver::fillSuffixTable() {
    const int stride = runs_ + 1;
    suffix_.assign(static_cast<size_t>((cells_ + 1) * stride), 0);
    suffix_[cells_ * stride + runs_] = 1;
    for (int i = cells_ - 1; i >= 0; --i) {
        for (int j = runs_; j >= 0; --j) {
            bool possible = (*line_)[i] != Cell::Filled && suffix_[(i + 1) * stride + j];
            if (!possible && j < runs_) {
                const int end = i + (*clue_)[j];
                possible = fitsRun(i, (*clue_)[j]) && canEnd(end, j);
            }
            suffix_[i * stride + j] = possible;
        }
    }
}

void LineSolver::markFillableRuns() {
    fillCoverage_.assign(static_cast<size_t>(cells_ + 1), 0);
    for (int run = 0; run < runs_; ++run) {
        const int length = (*clue_)[run];
        for (int start = 0; start + length <= cells_; ++start) {
            if (fitsRun(start, length) && canStart(start, run) && canEnd(start + length, run)) {
                ++fillCoverage_[start];
                --fillCoverage_[start + length];
            }
        }
    }
}

bool LineSolver::solve(const Clue& clue, std::vector<Cell>& line) {
    clue_ = &clue;
    line_ = &line;
    cells_ = static_cast<int>(line.size());
    runs_ = static_cast<int>(clue.size());
    blockedBefore_.assign(static_cast<size_t>(cells_ + 1), 0);
    for (int i = 0; i < cells_; ++i)
        blockedBefore_[i + 1] = blockedBefore_[i] + (blocked(line[i]) ? 1 : 0);
    fillPrefixTable();
    if (!prefix_[cells_ * (runs_ + 1) + runs_])
        return false;
    fillSuffixTable();
    markFillableRuns();
    const int stride = runs_ + 1;
    int coverage = 0;
    for (int i = 0; i < cells_; ++i) {
        coverage += fillCoverage_[i];
        if (line[i] != Cell::Unknown)
            continue;
        bool canBeEmpty = false;
        for (int j = 0; j <= runs_ && !canBeEmpty; ++j) {
            canBeEmpty = prefix_[i * stride + j] && suffix_[(i + 1) * stride + j];
        }
        if (coverage == 0)
            line[i] = Cell::Empty;
        else if (!canBeEmpty)
            line[i] = Cell::Filled;
    }
    return true;
}

}  // namespace game::solver
