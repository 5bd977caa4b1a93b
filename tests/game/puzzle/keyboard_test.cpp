// The board from the keyboard: the cell cursor and its edges, the tools of
// Space and X, the Shift line that keeps to its axis as a drag does, and
// what locks and a dropped line leave alone.
#include <gtest/gtest.h>

#include "tests/game/puzzle/play_fixture.h"

namespace game::testing {
namespace {

using Keyboard = PlayWorld;

// '#' is a filled cell and '.' an empty one: row 0 is filled at columns 0 and 1, row 1 is empty,
// and row 2 is filled at columns 2 to 4.
const BoardRows kSixBySix{"##....", "......", "..###.", "......", "......", "......"};

// steps holds (row step, column step) pairs applied in order; cursor is the expected final (row,
// column).
struct CursorCase {
    const char* name;
    std::vector<std::pair<int, int>> steps;
    TAV::TS_POINT cursor;
};

class CursorMoves : public Keyboard, public ::testing::WithParamInterface<CursorCase> {};

// A move without Shift is taken even when an edge stops it, and the hover mark and the highlight
// follow the cursor.
TEST_P(CursorMoves, StepOneCellAndStopAtTheEdges) {
    ASSERT_TRUE(load({kSixBySix}));
    EXPECT_FALSE(process.CursorShown()) << "no cursor before a key";
    for (auto [rowStep, colStep] : GetParam().steps) {
        EXPECT_EQ(process.MoveCursor(rowStep, colStep, false), kEventTaken);
    }
    EXPECT_TRUE(process.CursorShown());
    EXPECT_EQ(process.Cursor(), GetParam().cursor);
    EXPECT_EQ((TAV::TS_POINT{counters.hoverRow, counters.hoverCol}), GetParam().cursor) << "the mark follows it";
    EXPECT_TRUE(host.highlightOn);
}

// Seven steps right from column 0 of the six-wide board stop at column 5; two steps down and one
// right reach (2, 1).
INSTANTIATE_TEST_SUITE_P(Board, CursorMoves,
                         ::testing::Values(CursorCase{"UpAndLeftFromTheCornerStay", {{-1, 0}, {0, -1}}, {0, 0}},
                                           CursorCase{"RightStopsAtTheLastColumn",
                                                      {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
                                                      {0, 5}},
                                           CursorCase{"DownThenRight", {{1, 0}, {1, 0}, {0, 1}}, {2, 1}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// toolSwitch is the host's tool setting, otherTool picks X over Space, and row 0 or 1 puts a
// filled or an empty cell at column 0.
struct ToolCase {
    const char* name;
    int toolSwitch;
    bool otherTool;
    int row;
    int errors;
};

class CursorTools : public Keyboard, public ::testing::WithParamInterface<ToolCase> {};

// Row 0 starts with a filled cell, row 1 is empty: the right tool opens
// each without an error, the wrong one costs one.
TEST_P(CursorTools, SpaceUsesTheSwitchedToolAndXTheOther) {
    ASSERT_TRUE(load({kSixBySix}));
    host.toolSwitch = GetParam().toolSwitch;
    // A move of 0 or 1 rows from the corner leaves the cursor on (row, 0).
    process.MoveCursor(GetParam().row, 0, false);
    EXPECT_EQ(process.UseCursorCell(GetParam().otherTool), kEventTaken);
    EXPECT_TRUE(process.CellAt(GetParam().row, 0)->Resolved());
    EXPECT_EQ(counters.errors, GetParam().errors);
}

// With kToolSwitchOn, Space fills and X crosses; with kToolSwitchOff, Space crosses and X fills.
// The wrong tool on a filled cell costs one error.
INSTANTIATE_TEST_SUITE_P(Board, CursorTools,
                         ::testing::Values(ToolCase{"FillOnAFilledCell", kToolSwitchOn, false, 0, 0},
                                           ToolCase{"XCrossesAnEmptyCell", kToolSwitchOn, true, 1, 0},
                                           ToolCase{"XCrossesAFilledCell", kToolSwitchOn, true, 0, 1},
                                           ToolCase{"SwitchOnCrossSpaceCrosses", kToolSwitchOff, false, 1, 0},
                                           ToolCase{"SwitchOnCrossXFills", kToolSwitchOff, true, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Keyboard, AShiftLineKeepsToItsAxisAndOpensWhenShiftGoesUp) {
    ASSERT_TRUE(load({kSixBySix}));
    // The cursor reaches (2, 2) without Shift, then two Shift steps right anchor a line there and
    // run it to (2, 4).
    process.MoveCursor(2, 0, false);
    process.MoveCursor(0, 2, false);
    process.MoveCursor(0, 1, true);
    process.MoveCursor(0, 1, true);
    EXPECT_TRUE(process.KeyboardLineActive());
    EXPECT_TRUE(host.resetSelectionReady);
    process.MoveCursor(1, 0, true);
    EXPECT_EQ(process.Cursor(), (TAV::TS_POINT{2, 4})) << "one row down is less than two columns across";
    EXPECT_EQ(counters.selectedCells.size(), 3u);
    EXPECT_EQ(shownRow(2), "??????") << "nothing opens while Shift is held";
    EXPECT_EQ(process.EndKeyboardLine(), kEventTaken);
    // '?' is a closed cell: the line opens exactly columns 2 to 4, all filled, so no error is
    // counted.
    EXPECT_EQ(shownRow(2), "??###?");
    EXPECT_EQ(counters.errors, 0);
    EXPECT_FALSE(process.KeyboardLineActive());
    EXPECT_EQ(counters.dragging, 0);
    EXPECT_FALSE(host.resetSelectionReady);
    EXPECT_EQ(process.EndKeyboardLine(), kEventNotTaken) << "a second Shift release has no line";
}

TEST_F(Keyboard, ADroppedLineOpensNothing) {
    ASSERT_TRUE(load({kSixBySix}));
    // Two Shift steps make a line over (0, 0) to (0, 2), which CancelSelection then drops before
    // any release.
    process.MoveCursor(0, 1, true);
    process.MoveCursor(0, 1, true);
    process.CancelSelection();
    EXPECT_FALSE(process.KeyboardLineActive());
    EXPECT_EQ(process.EndKeyboardLine(), kEventNotTaken);
    EXPECT_EQ(shownRow(0), "??????");
}

TEST_F(Keyboard, LockedCellsTakeNoKeyAndAnchorNoLine) {
    ASSERT_TRUE(load({kSixBySix}));
    // The cursor starts on (0, 0), so locking that cell makes Space refuse it.
    process.CellAt(0, 0)->locked = 1;
    EXPECT_EQ(process.UseCursorCell(false), kEventNotTaken);
    // The Shift step still moves the cursor, but no line is anchored on the locked cell.
    process.MoveCursor(0, 1, true);
    EXPECT_FALSE(process.KeyboardLineActive()) << "a line cannot start on a locked cell";
    EXPECT_EQ(process.Cursor(), (TAV::TS_POINT{0, 1}));
    EXPECT_EQ(shownRow(0), "??????");
}

TEST_F(Keyboard, AMouseDragInProgressKeepsTheKeysOff) {
    ASSERT_TRUE(load({kSixBySix}));
    // The press starts a mouse drag, and until it ends every cursor key is refused.
    ASSERT_EQ(press(1, 1), kEventTaken);
    EXPECT_EQ(process.MoveCursor(0, 1, true), kEventNotTaken);
    EXPECT_EQ(process.UseCursorCell(false), kEventNotTaken);
    EXPECT_FALSE(process.KeyboardLineActive());
}

TEST_F(Keyboard, EveryLevelStartsWithTheCursorHiddenInTheCorner) {
    ASSERT_TRUE(load({kSixBySix}));
    // The cursor is moved to (3, 3) so the reload has something to reset.
    process.MoveCursor(3, 3, false);
    process.Unload();
    ASSERT_TRUE(load({kSixBySix}));
    EXPECT_FALSE(process.CursorShown());
    EXPECT_EQ(process.Cursor(), (TAV::TS_POINT{0, 0}));
}

}  // namespace
}  // namespace game::testing
