// The layout choice: shrink the cell until the board and its clue bands fit.
#include "game/puzzle/levels/level_layout.h"

#include <algorithm>
#include <string>

namespace puzzles {

namespace {

// One bonus for every five cells along the longer side.
constexpr int kCellsPerBonus = 5;

// The play area runs from the left screen edge to the side panel, and from below the top bar to
// the bottom.
constexpr int kAreaLeft = 0;
constexpr int kAreaRight = game::kPlayAreaWidth;
constexpr int kAreaTop = kControlsTopHeight;
constexpr int kAreaBottom = game::kPlayAreaHeight;

// Ceiling division: 12 cells in blocks of 5 gives 3 blocks.
int blocksAlong(int cells, int block) {
    return (cells + block - 1) / block;
}

int digitsOf(int value) {
    return static_cast<int>(std::to_string(value).size());
}

// Half a digit, rounded up, as the painter keeps between numbers.
int gapOf(const ClueDigits& digits) {
    // 6 px for the regular digits (width 12), 4 px for the small ones (width 8).
    return (digits.width + 1) / 2;
}

// Counts each digit at its advance: 14 in the regular font takes 2 × 13 = 26 px.
int numberWidth(int value, const ClueDigits& digits) {
    return digitsOf(value) * digits.advance;
}

// The painter's rule: the regular font when the digits' height leaves the
// gap within a row.
const ClueDigits& rowDigits(int cellSize) {
    // The regular font needs 13 + 6 = 19 px, so cells below 19 px get the small digits.
    return kClueDigits.height + gapOf(kClueDigits) <= cellSize ? kClueDigits : kSmallClueDigits;
}

// For clue {3, 14} in the regular font: spacing = max(6, 8) = 8, start = 28 - 6 + 20 - 6 = 36,
// numbers add 13 + 26, one gap adds 8, giving 83. An empty clue gives 36.
int lineDepth(const std::vector<int>& clue, const ClueDigits& digits) {
    const int spacing = std::max(gapOf(digits), kClueInterval - digits.width);
    int depth = kClueShiftFirst - digits.width / 2 + kClueInterval - digits.width / 2;
    for (const int value : clue)
        depth += numberWidth(value, digits);
    return depth + spacing * std::max(static_cast<int>(clue.size()) - 1, 0);
}

// Tries the regular font first, then the small one. For 14 in a 20 px cell: regular needs 26 + 6 =
// 32, small needs 16 + 4 = 20, so it fits.
bool numberFitsColumn(int value, int cellSize) {
    for (const ClueDigits& digits : {kClueDigits, kSmallClueDigits}) {
        if (numberWidth(value, digits) + gapOf(digits) <= cellSize)
            return true;
    }
    return false;
}

}  // namespace

// Whole-pixel counterpart of boardLength: 12 cells, blocks of 5, 30 px, shift -2 give 360 + 8 =
// 368.
int boardExtent(int cells, int block, int cellSize, int shift) {
    return cells * cellSize - (blocksAlong(cells, block) + 1) * shift;
}

int rowClueBandDepth(const ClueLines& rowClues, int cellSize) {
    // Starts from a lone 0, so even with no clue lines the band has room for one number.
    int deepest = lineDepth({0}, rowDigits(cellSize));
    for (const auto& clue : rowClues)
        deepest = std::max(deepest, lineDepth(clue, rowDigits(cellSize)));
    return deepest;
}

int columnClueBandDepth(const ClueLines& columnClues) {
    // Starts at 1 for the same reason, so the band is at least 28 + 20 = 48 px deep.
    size_t longest = 1;
    for (const auto& clue : columnClues)
        longest = std::max(longest, clue.size());
    return kClueShiftFirst + kClueInterval * static_cast<int>(longest);
}

bool columnNumbersFit(const ClueLines& columnClues, int cellSize) {
    for (const auto& clue : columnClues) {
        for (const int value : clue) {
            if (!numberFitsColumn(value, cellSize))
                return false;
        }
    }
    return true;
}

// Tries cell sizes from 40 px downward and stops at the first one where the numbers fit and both
// the width and the height fit. If none fits, cellSize stays at kSmallestCellSize with `fits`
// false; the centre and bonuses are still filled in.
LevelLayout chooseLayout(int columns, int rows, const ClueLines& rowClues, const ClueLines& columnClues, int filled) {
    LevelLayout layout;
    layout.columnClueBand = columnClueBandDepth(columnClues);
    for (int cell = kLargestCellSize; cell >= kSmallestCellSize && !layout.fits; --cell) {
        layout.cellSize = cell;
        layout.boardWidth = boardExtent(columns, layout.blockColumns, cell, layout.shiftBlock);
        layout.boardHeight = boardExtent(rows, layout.blockRows, cell, layout.shiftBlock);
        layout.rowClueBand = rowClueBandDepth(rowClues, cell);
        // A margin of one cell on every side of the board and its bands.
        layout.fits = columnNumbersFit(columnClues, cell) &&
                      layout.rowClueBand + layout.boardWidth + 2 * cell <= kAreaRight - kAreaLeft &&
                      layout.columnClueBand + layout.boardHeight + 2 * cell <= kAreaBottom - kAreaTop;
    }
    const int cell = layout.cellSize;
    // Negative when nothing fits. Halving it truncates toward zero before the board's half is
    // added as a double.
    const int spareX = kAreaRight - kAreaLeft - 2 * cell - layout.rowClueBand - layout.boardWidth;
    const int spareY = kAreaBottom - kAreaTop - 2 * cell - layout.columnClueBand - layout.boardHeight;
    layout.centreX = kAreaLeft + cell + spareX / 2 + layout.rowClueBand + layout.boardWidth / 2.0;
    layout.centreY = kAreaTop + cell + spareY / 2 + layout.columnClueBand + layout.boardHeight / 2.0;
    // For a 12 × 10 board with 8 filled cells: 12 / 5 = 2 bonuses. A 3 × 3 board gives 0, which is
    // raised to 1. max(filled, 1) keeps the upper bound at least the lower bound, as std::clamp
    // requires.
    layout.bonuses = std::clamp(std::max(columns, rows) / kCellsPerBonus, 1, std::max(filled, 1));
    return layout;
}

std::string layoutRefusal(int columns, int rows) {
    return "a board of " + std::to_string(columns) + " x " + std::to_string(rows) +
           " cells and its clue numbers do not fit the play area with cells of at least " +
           std::to_string(kSmallestCellSize) + " px and readable clue numbers";
}

}  // namespace puzzles
