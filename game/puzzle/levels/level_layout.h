// Where a board sits on the 1024x768 screen: the largest cell size at which
// the board and both clue bands fit the play area (left of the side panel,
// below the top bar) with a margin of one cell, the board then centred in
// what is left. The clue bands are measured as the clue painters lay them
// out, from the clue fonts' digit sizes; a level that fits at no readable
// cell size is refused.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/levels/readable_board.h"

namespace puzzles {

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;
inline constexpr int kControlsRightWidth = kScreenWidth - game::kPlayAreaWidth;
inline constexpr int kControlsTopHeight = 60;
inline constexpr int kBlockSide = 5;
// The gap the board opens between blocks, as the level's negative "shiftBlock".
inline constexpr int kBlockShift = -2;
inline constexpr int kLargestCellSize = 40;
inline constexpr int kSmallestCellSize = game::kReadableCellSize;

// The clue painters' look ("numbers.xml"): the nearest number's distance
// from the grid and the step between numbers.
inline constexpr int kClueShiftFirst = 28;
inline constexpr int kClueInterval = 20;

// A clue font's digits as baked ("clue" DejaVu Sans Bold 18 px, "clue_small"
// 12 px): the widest digit's glyph, the digits' height and their advance.
struct ClueDigits {
    int width;
    int height;
    int advance;
};
inline constexpr ClueDigits kClueDigits{12, 13, 13};
inline constexpr ClueDigits kSmallClueDigits{8, 9, 8};

using ClueLines = std::vector<std::vector<int>>;

struct LevelLayout {
    bool fits = false;
    int cellSize = 0;
    int blockColumns = kBlockSide;
    int blockRows = kBlockSide;
    int shiftBlock = kBlockShift;
    double centreX = 0;  // the board's centre ("position")
    double centreY = 0;
    int bonuses = 0;
    // The board and its clue bands as laid out, for the fit checks.
    int boardWidth = 0;
    int boardHeight = 0;
    int rowClueBand = 0;     // left of the board
    int columnClueBand = 0;  // above the board
};

// The clue lines of the rows and columns (an empty line shows a single 0).
// `filled` caps the bonuses. Without a fitting cell size `fits` is false.
LevelLayout chooseLayout(int columns, int rows, const ClueLines& rowClues, const ClueLines& columnClues, int filled);

// Why a layout does not fit, for the bake's message.
std::string layoutRefusal(int columns, int rows);

// Board extent along one axis as the board computes it: the cells and a gap
// before, after and between blocks.
int boardExtent(int cells, int block, int cellSize, int shift);

// How far the row numbers reach out from the board at this cell size, with
// the painter's margin beyond the outermost number (an upper bound: numbers
// are counted at their digits' advance).
int rowClueBandDepth(const ClueLines& rowClues, int cellSize);
// The same for the column numbers.
int columnClueBandDepth(const ClueLines& columnClues);
// True when every column number fits its column with the gap, in the
// regular clue font or the small one.
bool columnNumbersFit(const ClueLines& columnClues, int cellSize);

}  // namespace puzzles
