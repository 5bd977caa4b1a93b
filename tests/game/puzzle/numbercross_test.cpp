// The clue model: clues built from the solution, and when the player's
// openings make a clue count as done.
#include <gtest/gtest.h>

#include "tests/game/puzzle/board_rows.h"

namespace game::testing {
namespace {

// Checks the clue model on boards written as rows of characters. Runs of '#' become row and column
// clues, 'x' cells split runs, and a line without runs gets one zero-length clue covering the
// whole line. The judging cases open cells through the test board and read back which clues are
// marked done, one character per clue. The forced-placement cases open cells by filling and then
// crossing them, and compare ForcedPlacement on a chosen row clue with the expected answer.
struct BuildCase {
    std::string row;
    std::vector<int> lengths;
};

class ClueBuilding : public ::testing::TestWithParam<BuildCase> {};

TEST_P(ClueBuilding, RowRunsBecomeClues) {
    const TestBoard board({GetParam().row});
    EXPECT_EQ(board.rowLengths(0), GetParam().lengths);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClueBuilding,
                         ::testing::Values(BuildCase{"##.#.", {2, 1}}, BuildCase{"#####", {5}}, BuildCase{".....", {0}},
                                           BuildCase{"#x##", {1, 2}}, BuildCase{"x#.#x", {1, 1}},
                                           BuildCase{"xxx", {0}}));

TEST(ClueBuilding, ColumnsRunTopToBottomAndEmptyLinesCoverTheWholeLine) {
    // Columns 0 to 2 read down as "##.", "..#" and ".##", which gives runs of 2, 1 and 2.
    const TestBoard board({"#..", "#.#", ".##"});
    EXPECT_EQ(board.columnLengths(0), std::vector<int>{2});
    EXPECT_EQ(board.columnLengths(1), std::vector<int>{1});
    EXPECT_EQ(board.columnLengths(2), std::vector<int>{2});
    // Column 1 here holds no filled cell, so its single clue has length 0 and spans rows 0 to 2.
    const TestBoard withEmptyColumn({"#..", "#..", "..."});
    const GG_CLUE& empty = *withEmptyColumn.board.colClues[1][0];
    EXPECT_EQ(empty.length, 0);
    EXPECT_EQ(empty.rowFirst, 0);
    EXPECT_EQ(empty.rowLast, 2);
    const GG_CLUE& run = *board.board.colClues[2][0];
    EXPECT_EQ(run.rowFirst, 1);
    EXPECT_EQ(run.rowLast, 2);
    EXPECT_EQ(run.colFirst, 2);
    EXPECT_EQ(run.done, 0);
}

struct JudgeCase {
    const char* name;
    BoardRows rows;
    std::vector<std::pair<int, int>> opened;
    int row;
    std::string done;
};

class ClueJudging : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(ClueJudging, MarksTheCluesThePlayerCanBeSeenToHaveCompleted) {
    TestBoard board(GetParam().rows);
    for (auto [row, col] : GetParam().opened) {
        board.open(row, col);
    }
    EXPECT_EQ(board.rowDone(GetParam().row), GetParam().done);
}

// Row "###.#.###" has runs of 3, 1 and 3. Opening the first run marks it because nothing lies
// before it, and the middle run is marked only once its neighbour is. With two equal longest runs
// neither is marked, a unique longest run is marked, and an empty row needs every cell opened.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClueJudging,
    ::testing::Values(JudgeCase{"NothingOpenNothingDone", {"###.#.###"}, {}, 0, "---"},
                      JudgeCase{"FirstRunWithNoRoomBeforeIt", {"###.#.###"}, {{0, 0}, {0, 1}, {0, 2}}, 0, "D--"},
                      JudgeCase{
                          "MiddleRunAfterItsNeighbour", {"###.#.###"}, {{0, 0}, {0, 1}, {0, 2}, {0, 4}}, 0, "DD-"},
                      JudgeCase{"OpenMiddleRunAloneIsNotEnough", {"###.#.###"}, {{0, 4}}, 0, "---"},
                      JudgeCase{"EqualLongestRunsWithRoomOnBothSides", {"....##...##...."}, {{0, 4}, {0, 5}}, 0, "--"},
                      JudgeCase{"UniqueLongestRun", {"....###...##...."}, {{0, 4}, {0, 5}, {0, 6}}, 0, "D-"},
                      JudgeCase{"SolvedRowWithClosedEmptyCells", {"#.#.."}, {{0, 0}, {0, 2}}, 0, "DD"},
                      JudgeCase{"EmptyRowNotYetFullyCrossed", {"#...", "...."}, {{1, 0}, {1, 1}, {1, 2}}, 1, "-"},
                      JudgeCase{"EmptyRowFullyCrossed", {"#...", "...."}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}, 1, "D"},
                      JudgeCase{"InertRowStaysUnstruck", {"xx", "#."}, {{1, 0}, {1, 1}}, 0, "-"},
                      // The last run is marked in the first pass; its neighbour only in a repeated pass.
                      JudgeCase{"RepeatsUntilNothingChanges", {"#.#.#"}, {{0, 2}, {0, 4}}, 0, "-DD"}),
    [](const ::testing::TestParamInfo<JudgeCase>& testCase) { return std::string(testCase.param.name); });

TEST(ClueJudging, ColumnsFollowTheSameRules) {
    TestBoard board({"#", "#", "#", ".", "#", ".", "#", "#", "#"});
    for (int row : {0, 1, 2, 4}) {
        board.open(row, 0);
    }
    EXPECT_EQ(board.columnDone(0), "DD-");
}

TEST(ClueJudging, SingleColumnBoardStrikesItsRunWhenOpen) {
    TestBoard board({"#", "#", "."});
    board.open(0, 0);
    // With only one of the run's two cells open, the clue stays unmarked.
    EXPECT_EQ(board.columnDone(0), "-");
    board.open(1, 0);
    EXPECT_EQ(board.columnDone(0), "D");
    EXPECT_EQ(board.board.colClues[0][0]->strikePending, 1) << "the painter starts the strike";
}

TEST(ClueJudging, CrossedFilledCellStillCompletesItsClue) {
    TestBoard board({"#."});
    // Crossing a filled cell counts as an error, yet the cell still completes its clue once
    // UpdateClues runs; the test calls UpdateClues itself after Cross.
    EXPECT_EQ(board.cell(0, 0).Cross(0.0f), OPEN_ERROR);
    board.board.UpdateClues(0, 0);
    EXPECT_EQ(board.rowDone(0), "D");
}

struct ForcedCase {
    const char* name;
    std::string row;
    int clue;
    std::vector<int> opened;
    bool forced;
};

class ForcedPlacement : public ::testing::TestWithParam<ForcedCase> {};

TEST_P(ForcedPlacement, HoldsWhenNoEqualRunFitsBeyondOneGap) {
    TestBoard board({GetParam().row});
    for (int col : GetParam().opened) {
        board.cell(0, col).Fill(0.0f);
        board.cell(0, col).Cross(0.0f);
    }
    EXPECT_EQ(board.board.ForcedPlacement(*board.board.rowClues[0][static_cast<size_t>(GetParam().clue)], true),
              GetParam().forced);
}

// Clue 0 is the first run of each row. In "..#....." the cell at column 2 has room on both sides
// until column 0 is opened, and runs that touch either end hold at once. In ".....##.#.." the
// first run covers columns 5 and 6, and opening column 8 turns the answer to true.
INSTANTIATE_TEST_SUITE_P(Stretches, ForcedPlacement,
                         ::testing::Values(ForcedCase{"RoomOnBothSides", "..#.....", 0, {}, false},
                                           ForcedCase{"NoRoomBefore", "..#.....", 0, {0}, true},
                                           ForcedCase{"RunAtTheEnd", "......##", 0, {}, true},
                                           ForcedCase{"RunAtTheStart", "##......", 0, {}, true},
                                           ForcedCase{"OpenFilledCellKeepsAGap", ".....##.#..", 0, {}, false},
                                           ForcedCase{"OpenFilledCellNeedsAGapCell", ".....##.#..", 0, {8}, true}),
                         [](const ::testing::TestParamInfo<ForcedCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

}  // namespace
}  // namespace game::testing
