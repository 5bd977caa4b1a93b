// Packing, hashing and the slot table of the line memory.
#include "game/puzzle/solver/line_cache.h"

#include <algorithm>

namespace game::solver {

namespace {

// Two bits per cell, so 32 cells fill one 64-bit word.
constexpr size_t kCellsPerWord = 32;

// Scrambles the bits so that close inputs land in far-apart slots.
uint64_t mix(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}

}  // namespace

// At least one word per key, even for a board with no cells. A 40-cell line, for example, needs
// (40 + 31) / 32 = 2 words. The keys and results are flat arrays of words_ words per slot.
LineCache::LineCache(size_t longestLine)
    : words_(std::max<size_t>(1, (longestLine + kCellsPerWord - 1) / kCellsPerWord)),
      keys_(kSlots * words_),
      results_(kSlots * words_),
      slotLine_(kSlots, kEmptySlot),
      slotFits_(kSlots, 0),
      packed_(words_) {}

uint64_t LineCache::pack(int lineId, const std::vector<Cell>& line) {
    // The hash is seeded with the line id, so equal cells in different lines hash apart.
    uint64_t hash = mix(static_cast<uint64_t>(lineId) + 1);
    size_t cell = 0;
    for (uint64_t& word : packed_) {
        // Each word is zeroed first, so cells past the end of the line pack as 0.
        word = 0;
        const size_t end = std::min(line.size(), cell + kCellsPerWord);
        for (unsigned shift = 0; cell < end; ++cell, shift += 2)
            word |= static_cast<uint64_t>(line[cell]) << shift;
        hash = mix(hash ^ word);
    }
    return hash;
}

bool LineCache::solve(int lineId, const Clue& clue, std::vector<Cell>& line) {
    // kSlots is a power of two, so masking keeps the low 15 bits of the hash as the slot index.
    const size_t slot = pack(lineId, line) & (kSlots - 1);
    // A slot is shared by any states whose hashes collide, so a hit needs both the same line id
    // and an exact match of the packed cells.
    if (slotLine_[slot] == lineId && std::equal(packed_.begin(), packed_.end(), keyOf(slot))) {
        // A contradiction is remembered as well, and repeats without solving again.
        if (slotFits_[slot] == 0)
            return false;
        const uint64_t* result = resultOf(slot);
        for (size_t i = 0; i < line.size(); ++i)
            line[i] = static_cast<Cell>((result[i / kCellsPerWord] >> (2 * (i % kCellsPerWord))) & 3);
        return true;
    }
    // The key is stored before solving because the pack below reuses packed_ for the result. A
    // miss always evicts the slot's old state.
    std::copy(packed_.begin(), packed_.end(), keyOf(slot));
    slotLine_[slot] = lineId;
    const bool fits = solver_.solve(clue, line);
    slotFits_[slot] = fits ? 1 : 0;
    if (fits) {
        pack(lineId, line);
        std::copy(packed_.begin(), packed_.end(), resultOf(slot));
    }
    return fits;
}

}  // namespace game::solver
