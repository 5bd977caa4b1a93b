// Line solving with a memory: the result of solving one line in one state is
// kept, since probing and search meet the same line states over and over.
// The memory is a fixed table of slots indexed by a hash of the line and its
// cells; a newer line state takes the slot of an older one, so the memory
// never grows while a search runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/puzzle/solver/line_solver.h"

namespace game::solver {

class LineCache {
public:
    // `longestLine`: the most cells a line of this board has.
    explicit LineCache(size_t longestLine);

    // As LineSolver::solve; `lineId` names the line (and so its clue) in the
    // board this cache serves.
    bool solve(int lineId, const Clue& clue, std::vector<Cell>& line);

private:
    static constexpr size_t kSlots = size_t{1} << 15;
    static constexpr int32_t kEmptySlot = -1;

    // Two bits a cell, 32 cells a word, into packed_; returns the hash.
    uint64_t pack(int lineId, const std::vector<Cell>& line);
    uint64_t* keyOf(size_t slot) { return &keys_[slot * words_]; }
    uint64_t* resultOf(size_t slot) { return &results_[slot * words_]; }

    LineSolver solver_;
    size_t words_;
    std::vector<uint64_t> keys_;
    std::vector<uint64_t> results_;
    std::vector<int32_t> slotLine_;
    std::vector<uint8_t> slotFits_;
    std::vector<uint64_t> packed_;
};

}  // namespace game::solver
