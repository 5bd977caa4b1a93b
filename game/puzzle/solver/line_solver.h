// Deduction on one line: every cell that has the same value in every
// placement of the clue's runs is fixed, in time proportional to the line
// length times the number of runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/puzzle/solver/nonogram.h"

namespace game::solver {

class LineSolver {
public:
    // False when no placement fits the cells already known; otherwise fixes
    // the Unknown cells that all placements agree on. Inert cells count as
    // empty and stay Inert. The single 0 clue places no run.
    bool solve(const Clue& clue, std::vector<Cell>& line);

private:
    // Table positions in size_t: (cells + 1) x (runs + 1) passes int on long lines.
    size_t at(int cell, int run) const {
        return static_cast<size_t>(cell) * static_cast<size_t>(runs_ + 1) + static_cast<size_t>(run);
    }
    int runLength(int run) const { return (*clue_)[static_cast<size_t>(run)]; }
    Cell cellAt(int cell) const { return (*line_)[static_cast<size_t>(cell)]; }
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
    // prefix_[at(i, j)]: cells [0, i) hold exactly runs 0..j-1. Not a
    // byte type: a byte store may alias the cells, and the compiler would
    // then reload them on every step of the tables.
    std::vector<uint16_t> prefix_;
    // suffix_[at(i, j)]: cells [i, n) hold exactly runs j..runs-1.
    std::vector<uint16_t> suffix_;
    std::vector<int> blockedBefore_;
    std::vector<int> fillCoverage_;
};

}  // namespace game::solver
