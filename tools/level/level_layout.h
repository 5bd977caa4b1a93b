// Where a board sits on the 1024x768 screen: the largest cell size at which
// the board and both clue bands fit beside the gameplay controls (a strip on
// the right and one along the top), the board then centred in what is left.
#pragma once

namespace puzzles {

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;
inline constexpr int kControlsRightWidth = 200;
inline constexpr int kControlsTopHeight = 60;
inline constexpr int kScreenMargin = 12;
// Room for one clue number along a clue band, two digits wide.
inline constexpr int kClueStep = 18;
inline constexpr int kBlockSide = 5;
// The gap the board opens between blocks, as the level's negative "shiftBlock".
inline constexpr int kBlockShift = -2;
inline constexpr int kLargestCellSize = 40;
inline constexpr int kSmallestCellSize = 16;

struct LevelLayout {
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

// `longestRowClue` and `longestColumnClue`: the most numbers in one row and
// in one column (an empty line shows a single 0). `filled` caps the bonuses.
LevelLayout chooseLayout(int columns, int rows, int longestRowClue, int longestColumnClue, int filled);

// Board extent along one axis as the board computes it.
int boardExtent(int cells, int block, int cellSize, int shift);

}  // namespace puzzles
