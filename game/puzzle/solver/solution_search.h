// The complete solver: line solving with backtracking on one cell at a time,
// counting solutions up to a limit, which proves a puzzle unique (limit 2).
#pragma once

#include <cstdint>

#include "game/puzzle/solver/nonogram.h"

namespace game::solver {

// Enough for every board the game ships, and it keeps a hopeless input from
// running without end.
inline constexpr int64_t kDefaultSearchNodeLimit = 200'000;

struct SearchResult {
    int solutions = 0;    // 0, 1 or `limit` (stops counting there)
    bool gaveUp = false;  // the node limit ran out before the count was settled
    int64_t nodes = 0;    // search nodes visited
    Grid firstSolution;   // valid when solutions > 0
};

SearchResult countSolutions(const Nonogram& puzzle, int limit = 2, int64_t nodeLimit = kDefaultSearchNodeLimit);

}  // namespace game::solver
