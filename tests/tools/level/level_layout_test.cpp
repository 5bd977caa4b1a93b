// The layout the bake chooses: for every board size the game ships, the board
// and both clue bands stay inside the play area with a margin of one cell,
// every column number fits its column, and what cannot fit is refused.
#include "game/puzzle/levels/level_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace puzzles;

// `lines` lines of `count` numbers, each `value`.
ClueLines linesOf(int lines, int count, int value) {
    // For example, linesOf(5, 3, 1) is five clues, each {1,1,1}. The clues only need to be
    // measurable, not solvable.
    return ClueLines(static_cast<size_t>(lines), std::vector<int>(static_cast<size_t>(count), value));
}

// `rowClues` holds one clue per row and `columnClues` one per column, so their sizes must match
// `rows` and `columns`.
struct SizeCase {
    int columns;
    int rows;
    ClueLines rowClues;
    ClueLines columnClues;
};

class LevelLayoutTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LevelLayoutTest, BoardAndCluesFitThePlayAreaWithACellOfMargin) {
    const SizeCase& size = GetParam();
    // The last argument limits the bonuses, as BonusesGrowWithTheBoard shows with 2. These cases
    // pass 10.
    const LevelLayout layout = chooseLayout(size.columns, size.rows, size.rowClues, size.columnClues, 10);
    ASSERT_TRUE(layout.fits);
    EXPECT_GE(layout.cellSize, kSmallestCellSize);
    EXPECT_EQ(layout.boardWidth, boardExtent(size.columns, kBlockSide, layout.cellSize, kBlockShift));
    EXPECT_EQ(layout.rowClueBand, rowClueBandDepth(size.rowClues, layout.cellSize));
    EXPECT_EQ(layout.columnClueBand, columnClueBandDepth(size.columnClues));
    EXPECT_TRUE(columnNumbersFit(size.columnClues, layout.cellSize));
    // The row clue band sits left of the board and the column clue band above it. So only the left
    // and top edges subtract a band; the right and bottom edges are the board's own.
    const double left = layout.centreX - layout.boardWidth / 2.0 - layout.rowClueBand;
    const double right = layout.centreX + layout.boardWidth / 2.0;
    const double top = layout.centreY - layout.boardHeight / 2.0 - layout.columnClueBand;
    const double bottom = layout.centreY + layout.boardHeight / 2.0;
    EXPECT_GE(left, layout.cellSize);
    EXPECT_LE(right, game::kPlayAreaWidth - layout.cellSize);
    // The top margin is measured below the controls strip, not from the top of the play area.
    EXPECT_GE(top, kControlsTopHeight + layout.cellSize);
    EXPECT_LE(bottom, game::kPlayAreaHeight - layout.cellSize);
}

// The 19 and 12 cases check that two-digit numbers widen the bands and the columns. 15x20 and
// 16x17 check boards that are not square, where the row and column clue counts differ.
INSTANTIATE_TEST_SUITE_P(Sizes, LevelLayoutTest,
                         ::testing::Values(SizeCase{5, 5, linesOf(5, 3, 1), linesOf(5, 3, 1)},
                                           SizeCase{10, 10, linesOf(10, 5, 1), linesOf(10, 5, 1)},
                                           SizeCase{15, 20, linesOf(20, 8, 1), linesOf(15, 10, 1)},
                                           SizeCase{20, 20, linesOf(20, 10, 1), linesOf(20, 10, 1)},
                                           SizeCase{25, 25, linesOf(25, 7, 1), linesOf(25, 6, 1)},
                                           SizeCase{25, 25, linesOf(25, 5, 19), linesOf(25, 2, 12)},
                                           SizeCase{16, 17, linesOf(17, 5, 3), linesOf(16, 6, 2)}));

TEST(LevelLayoutTest, LargerBoardsGetSmallerCells) {
    // Starting one above the largest size lets the first board pass whatever it gets. After that,
    // each larger board must get a cell no bigger than the one before it.
    int previous = kLargestCellSize + 1;
    for (const int side : {5, 10, 15, 20, 25}) {
        const int cell = chooseLayout(side, side, linesOf(side, side / 2, 1), linesOf(side, side / 2, 1), 10).cellSize;
        EXPECT_LE(cell, previous) << side;
        previous = cell;
    }
}

// Two-digit column numbers need a column wide enough for the small clue
// font and the gap; the row band grows with the numbers' widths.
TEST(LevelLayoutTest, WideNumbersGetTheRoomTheyNeed) {
    // At the smallest cell, a single digit fits a column but a two-digit number does not.
    EXPECT_FALSE(columnNumbersFit({{10}}, kSmallestCellSize));
    EXPECT_TRUE(columnNumbersFit({{9}}, kSmallestCellSize));
    const LevelLayout twoDigits = chooseLayout(25, 25, linesOf(25, 2, 1), linesOf(25, 2, 12), 10);
    EXPECT_TRUE(columnNumbersFit({{12}}, twoDigits.cellSize));
    EXPECT_GT(rowClueBandDepth({{11, 1}}, 30), rowClueBandDepth({{1, 1}}, 30));
}

TEST(LevelLayoutTest, ABoardThatFitsAtNoReadableSizeIsRefused) {
    // The first board has 60 columns. The second has 30 numbers in every row clue, which widens
    // the row band. Neither fits at any readable cell size.
    EXPECT_FALSE(chooseLayout(60, 10, linesOf(10, 1, 60), linesOf(60, 1, 1), 10).fits);
    EXPECT_FALSE(chooseLayout(10, 10, linesOf(10, 30, 1), linesOf(10, 1, 10), 10).fits);
    // The refusal names the size as columns first, then rows.
    EXPECT_NE(layoutRefusal(60, 10).find("60 x 10"), std::string::npos);
}

TEST(LevelLayoutTest, BonusesGrowWithTheBoardButNeverPassTheFilledCells) {
    // The count grows from 1 at 5x5 to 4 at 20x20. At 25x25, the last argument of 2 holds it to 2.
    EXPECT_EQ(chooseLayout(5, 5, linesOf(5, 2, 1), linesOf(5, 2, 1), 10).bonuses, 1);
    EXPECT_EQ(chooseLayout(20, 20, linesOf(20, 5, 1), linesOf(20, 5, 1), 100).bonuses, 4);
    EXPECT_EQ(chooseLayout(25, 25, linesOf(25, 5, 1), linesOf(25, 5, 1), 2).bonuses, 2);
}

}  // namespace
