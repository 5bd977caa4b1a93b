// Deduction on one line: every cell that has the same value in every
// placement of the clue's runs is fixed, in time proportional to the line
// length times the number of runs.
#pragma once

#include <cstdint>
#include <vector>

#include "game/puzzle/solver/nonogram.h"

namespace game::solver {

class LineSolver {
public:
    // False when no placement fits the cells already known; otherwise fixes
    // the Unknown cells that all placements agree on. Inert cells count as
    // empty and stay Inert.
    bool solve(const Clue& clue, std::vector<Cell>& line);

private:
    bool fitsRun(int start, int length) const;
    bool canStart(int start, int run) const;
    bool canEnd(int end, int run) const;
    void fillPrefixTable();
    void fillSuffixTable();
    void markFillableRuns();

    const Clue* clue_ = nullptr;
    const std::vector<Cell>* line_ = nullptr;
    int cells_ = 0;
    int runs_ = 0;
    // prefix_[i * (runs + 1) + j]: cells [0, i) hold exactly runs 0..j-1.
    std::vector<uint8_t> prefix_;
    // suffix_[i * (runs + 1) + j]: cells [i, n) hold exactly runs j..runs-1.
    std::vector<uint8_t> suffix_;
    std::vector<int> blockedBefore_;
    std::vector<int> fillCoverage_;
};

}  // namespace game::solver
