// GG_CLUE: one run of filled cells of a row or column, with its judgement.
#pragma once

#include <cstdint>

namespace game {

struct GG_CLUE {
    int rowFirst = 0;
    int rowLast = 0;
    int colFirst = 0;
    int colLast = 0;
    // 0 for the single clue of a line without filled cells.
    int length = 0;
    // Became done; the painter starts the strike and clears it.
    uint8_t strikePending = 0;
    // The strike was started; the number is drawn struck from then on.
    uint8_t struck = 0;
    uint8_t done = 0;
};

}  // namespace game
