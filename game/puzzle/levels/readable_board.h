// What fits the screen at a readable cell size: the rule that decides how
// large a board the game will open. A larger one would draw cells too small
// to read or click, and a huge one takes the machine's memory and time.
#pragma once

#include "engine/runtime/ts_point.h"

namespace game {

// The smallest cell, in pixels, whose clue numbers and crosses stay readable.
inline constexpr int kReadableCellSize = 16;
// Where a board may lie: the 1024 x 768 screen left of the side panel of
// the gameplay controls.
inline constexpr int kPlayAreaWidth = 1024 - 200;
inline constexpr int kPlayAreaHeight = 768;
// The thinnest clue band beside the board: one number, as the clue painters
// place it (its offset from the grid and one step).
inline constexpr int kThinnestClueBand = 28 + 20;

// True when `cells` readable cells, one cell of margin on either side and
// the thinnest clue band fit along `area` pixels.
constexpr bool cellsFitReadably(int cells, int area) {
    return cells > 0 && cells <= (area - 2 * kReadableCellSize - kThinnestClueBand) / kReadableCellSize;
}

// True when a board of grid.x columns and grid.y rows fits the play area.
constexpr bool fitsScreenReadably(TAV::TS_POINT grid) {
    return cellsFitReadably(grid.x, kPlayAreaWidth) && cellsFitReadably(grid.y, kPlayAreaHeight);
}

// The largest board that fits, for messages and tests.
inline constexpr TAV::TS_POINT kLargestReadableGrid = {
    (kPlayAreaWidth - 2 * kReadableCellSize - kThinnestClueBand) / kReadableCellSize,
    (kPlayAreaHeight - 2 * kReadableCellSize - kThinnestClueBand) / kReadableCellSize};
static_assert(fitsScreenReadably(kLargestReadableGrid));
static_assert(!fitsScreenReadably({kLargestReadableGrid.x + 1, 1}) &&
              !fitsScreenReadably({1, kLargestReadableGrid.y + 1}));

}  // namespace game
