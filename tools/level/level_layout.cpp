// The layout choice: shrink the cell until everything fits.
#include "tools/level/level_layout.h"

#include <algorithm>

namespace puzzles {

namespace {

// The area left for the board and its clues: x from 12 to 812 and y from 72 to 756, that is 800 by
// 684 pixels.
constexpr int kAreaLeft = kScreenMargin;
constexpr int kAreaRight = kScreenWidth - kControlsRightWidth - kScreenMargin;
constexpr int kAreaTop = kControlsTopHeight + kScreenMargin;
constexpr int kAreaBottom = kScreenHeight - kScreenMargin;
// One bonus for every five cells along the longer side.
constexpr int kCellsPerBonus = 5;

// Ceiling division: 12 cells in blocks of 5 make 3 blocks.
int blocksAlong(int cells, int block) {
    return (cells + block - 1) / block;
}

// An empty line still shows a single 0, so a band is at least one step wide.
int clueBand(int longestClue) {
    return std::max(longestClue, 1) * kClueStep;
}

}  // namespace

// A partial last block counts as whole. 12 cells in blocks of 5 at 20 pixels with shift -2 give
// 3*5*20 + 4*2 = 308 pixels.
int boardExtent(int cells, int block, int cellSize, int shift) {
    const int blocks = blocksAlong(cells, block);
    return blocks * block * cellSize - (blocks + 1) * shift;
}

LevelLayout chooseLayout(int columns, int rows, int longestRowClue, int longestColumnClue, int filled) {
    LevelLayout layout;
    layout.rowClueBand = clueBand(longestRowClue);
    layout.columnClueBand = clueBand(longestColumnClue);
    // Sizes are tried from the largest down and the first that fits is kept. If none fits, the
    // layout stays at the smallest size and the spare room below goes negative.
    for (int cell = kLargestCellSize; cell >= kSmallestCellSize; --cell) {
        layout.cellSize = cell;
        layout.boardWidth = boardExtent(columns, layout.blockColumns, cell, layout.shiftBlock);
        layout.boardHeight = boardExtent(rows, layout.blockRows, cell, layout.shiftBlock);
        const bool fits = layout.rowClueBand + layout.boardWidth <= kAreaRight - kAreaLeft &&
                          layout.columnClueBand + layout.boardHeight <= kAreaBottom - kAreaTop;
        if (fits)
            break;
    }
    const int spareX = kAreaRight - kAreaLeft - layout.rowClueBand - layout.boardWidth;
    const int spareY = kAreaBottom - kAreaTop - layout.columnClueBand - layout.boardHeight;
    layout.centreX = kAreaLeft + spareX / 2 + layout.rowClueBand + layout.boardWidth / 2.0;
    layout.centreY = kAreaTop + spareY / 2 + layout.columnClueBand + layout.boardHeight / 2.0;
    // One bonus per five cells of the longer side, at least 1 and at most the filled count: 15 by
    // 10 with 40 filled gives 3. A board with 0 filled gets 1.
    layout.bonuses = std::clamp(std::max(columns, rows) / kCellsPerBonus, 1, std::max(filled, 1));
    return layout;
}

}  // namespace puzzles
