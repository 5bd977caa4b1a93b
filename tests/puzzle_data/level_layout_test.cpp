// The layout the bake chooses: for every board size the game ships, the board
// and both clue bands stay inside the screen and clear of the controls.
#include "tools/level/level_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace puzzles;

// A shipped board size, with the most numbers found in any row clue and in any column clue.
struct SizeCase {
    int columns;
    int rows;
    int longestRowClue;
    int longestColumnClue;
};

class LevelLayoutTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LevelLayoutTest, BoardAndCluesFitBesideTheControls) {
    const SizeCase& size = GetParam();
    // The last argument bounds the bonuses, as the bonus test below shows.
    const LevelLayout layout = chooseLayout(size.columns, size.rows, size.longestRowClue, size.longestColumnClue, 10);
    EXPECT_GE(layout.cellSize, kSmallestCellSize);
    // boardWidth must equal boardExtent for the chosen cell size, so the edges below use the
    // bake's own measure.
    EXPECT_EQ(layout.boardWidth, boardExtent(size.columns, kBlockSide, layout.cellSize, kBlockShift));
    // The row clue band extends left of the board by kClueStep per number and the column band
    // extends above it, so these four edges enclose the board and both bands.
    const double left = layout.centreX - layout.boardWidth / 2.0 - size.longestRowClue * kClueStep;
    const double right = layout.centreX + layout.boardWidth / 2.0;
    const double top = layout.centreY - layout.boardHeight / 2.0 - size.longestColumnClue * kClueStep;
    const double bottom = layout.centreY + layout.boardHeight / 2.0;
    EXPECT_GE(left, 0);
    EXPECT_LE(right, kScreenWidth - kControlsRightWidth);
    EXPECT_GE(top, kControlsTopHeight);
    EXPECT_LE(bottom, kScreenHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelLayoutTest,
                         ::testing::Values(SizeCase{5, 5, 3, 3}, SizeCase{10, 10, 5, 5}, SizeCase{10, 15, 5, 8},
                                           SizeCase{15, 15, 8, 8}, SizeCase{15, 20, 8, 10}, SizeCase{20, 20, 10, 10},
                                           SizeCase{25, 25, 13, 13}, SizeCase{25, 15, 13, 8}, SizeCase{7, 12, 4, 6}));

TEST(LevelLayoutTest, LargerBoardsGetSmallerCells) {
    // Starting above the largest cell lets the first size pass; after that, no larger side may get
    // a bigger cell than the side before it.
    int previous = kLargestCellSize + 1;
    for (const int side : {5, 10, 15, 20, 25}) {
        const int cell = chooseLayout(side, side, side / 2, side / 2, 10).cellSize;
        EXPECT_LE(cell, previous) << side;
        previous = cell;
    }
}

// 5 by 5 gets 1 bonus and 20 by 20 gets 4, but 25 by 25 with a last argument of 2 gets only 2.
TEST(LevelLayoutTest, BonusesGrowWithTheBoardButNeverPassTheFilledCells) {
    EXPECT_EQ(chooseLayout(5, 5, 2, 2, 10).bonuses, 1);
    EXPECT_EQ(chooseLayout(20, 20, 5, 5, 100).bonuses, 4);
    EXPECT_EQ(chooseLayout(25, 25, 5, 5, 2).bonuses, 2);
}

}  // namespace
