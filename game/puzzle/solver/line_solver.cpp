// The line solver: a table of which prefixes and suffixes can hold which runs,
// then the union of every fitting run placement and every possible gap.
#include "game/puzzle/solver/line_solver.h"

namespace game::solver {

namespace {

bool blocked(Cell cell) {
    return cell == Cell::Empty || cell == Cell::Inert;
}

const Clue kNoRuns;

}  // namespace

bool LineSolver::fitsRun(int start, int length) const {
    const int end = start + length;
    return start >= 0 && end <= cells_ && blockedBefore_[static_cast<size_t>(end)] == blockedBefore_[start];
}

// Run `run` may begin at `start`: the cells before hold runs 0..run-1 and
// the cell just before is free to be a gap.
bool LineSolver::canStart(int start, int run) const {
    if (start == 0)
        return run == 0;
    return cellAt(start - 1) != Cell::Filled && prefix_[at(start - 1, run)];
}

// Run `run` may end just before `end`: a gap may follow and the rest holds
// the later runs.
bool LineSolver::canEnd(int end, int run) const {
    if (end == cells_)
        return run == runs_ - 1;
    return cellAt(end) != Cell::Filled && suffix_[at(end + 1, run + 1)];
}

void LineSolver::fillPrefixTable() {
    prefix_.assign(at(cells_, runs_) + 1, 0);
    prefix_[0] = 1;
    for (int i = 1; i <= cells_; ++i) {
        for (int j = 0; j <= runs_; ++j) {
            bool possible = cellAt(i - 1) != Cell::Filled && prefix_[at(i - 1, j)];
            if (!possible && j > 0) {
                const int start = i - runLength(j - 1);
                possible = fitsRun(start, runLength(j - 1)) && canStart(start, j - 1);
            }
            prefix_[at(i, j)] = possible;
        }
    }
}

void LineSolver::fillSuffixTable() {
    suffix_.assign(at(cells_, runs_) + 1, 0);
    suffix_[at(cells_, runs_)] = 1;
    for (int i = cells_ - 1; i >= 0; --i) {
        for (int j = runs_; j >= 0; --j) {
            bool possible = cellAt(i) != Cell::Filled && suffix_[at(i + 1, j)];
            if (!possible && j < runs_) {
                const int end = i + runLength(j);
                possible = end <= cells_ && fitsRun(i, runLength(j)) && canEnd(end, j);
            }
            suffix_[at(i, j)] = possible;
        }
    }
}

// Each run can only start where the runs before it fit to its left and the
// runs after it to its right: only that window is tried.
void LineSolver::markFillableRuns() {
    fillCoverage_.assign(static_cast<size_t>(cells_) + 1, 0);
    int before = 0;
    int after = static_cast<int>(clueSpan(*clue_));
    for (int run = 0; run < runs_; ++run) {
        const int length = runLength(run);
        after -= length + (run + 1 < runs_ ? 1 : 0);
        for (int start = before; start + length + after <= cells_; ++start) {
            if (fitsRun(start, length) && canStart(start, run) && canEnd(start + length, run)) {
                ++fillCoverage_[static_cast<size_t>(start)];
                --fillCoverage_[static_cast<size_t>(start + length)];
            }
        }
        before += length + 1;
    }
}

bool LineSolver::solve(const Clue& clue, std::vector<Cell>& line) {
    clue_ = isEmptyClue(clue) ? &kNoRuns : &clue;
    line_ = &line;
    cells_ = static_cast<int>(line.size());
    runs_ = static_cast<int>(clue_->size());
    if (clueSpan(*clue_) > cells_)
        return false;
    blockedBefore_.assign(static_cast<size_t>(cells_) + 1, 0);
    for (int i = 0; i < cells_; ++i)
        blockedBefore_[static_cast<size_t>(i) + 1] =
            blockedBefore_[static_cast<size_t>(i)] + (blocked(line[i]) ? 1 : 0);
    fillPrefixTable();
    if (!prefix_[at(cells_, runs_)])
        return false;
    fillSuffixTable();
    markFillableRuns();
    int coverage = 0;
    for (int i = 0; i < cells_; ++i) {
        coverage += fillCoverage_[static_cast<size_t>(i)];
        if (line[static_cast<size_t>(i)] != Cell::Unknown)
            continue;
        bool canBeEmpty = false;
        for (int j = 0; j <= runs_ && !canBeEmpty; ++j)
            canBeEmpty = prefix_[at(i, j)] && suffix_[at(i + 1, j)];
        if (coverage == 0)
            line[static_cast<size_t>(i)] = Cell::Empty;
        else if (!canBeEmpty)
            line[static_cast<size_t>(i)] = Cell::Filled;
    }
    return true;
}

}  // namespace game::solver
