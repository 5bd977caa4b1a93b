// Pressing, dragging and releasing on the board: the cell under the pointer,
// the tool, the straight line along the dominant axis, cancelling.
#include <gtest/gtest.h>

#include "tests/game/puzzle/play_fixture.h"

namespace game::testing {
namespace {

using Selection = PlayWorld;

// Six rows of six empty cells, with nothing inert or locked.
const BoardRows kSixBySix(6, "......");

// Turns the cell pointers into (row, col) pairs in the same order, so whole selections compare
// with EXPECT_EQ.
std::vector<std::pair<int, int>> positions(const std::vector<GG_ELEMENT*>& cells) {
    std::vector<std::pair<int, int>> at;
    for (const GG_ELEMENT* cell : cells) {
        at.emplace_back(cell->row, cell->col);
    }
    return at;
}

// A drag target and the cells expected in order from the anchor at (2, 2).
struct DragCase {
    const char* name;
    int toRow;
    int toCol;
    std::vector<std::pair<int, int>> line;
};

class DragLines : public Selection, public ::testing::WithParamInterface<DragCase> {};

// After release every cell of the line is resolved, and the selection, drag and anchor state are
// all cleared.
TEST_P(DragLines, FollowTheDominantAxisFromTheAnchor) {
    ASSERT_TRUE(load({kSixBySix}));
    ASSERT_EQ(press(2, 2), kEventTaken);
    dragTo(GetParam().toRow, GetParam().toCol);
    EXPECT_EQ(positions(counters.selectedCells), GetParam().line);
    EXPECT_EQ(release(), kEventTaken);
    for (auto [row, col] : GetParam().line) {
        EXPECT_TRUE(process.CellAt(row, col)->Resolved()) << row << "," << col;
    }
    EXPECT_TRUE(counters.selectedCells.empty());
    EXPECT_EQ(counters.dragging, 0);
    EXPECT_EQ(counters.anchorRow, kNoCell);
}

// Deltas from (2, 2): to (4, 3) rows move 2 and columns 1, so the line is vertical; to (4, 4) both
// move 2 and the tie goes horizontal; (3, 0) moves columns -2 against rows 1 and runs left; (0, 1)
// moves rows -2 against columns -1 and runs up.
INSTANTIATE_TEST_SUITE_P(Directions, DragLines,
                         ::testing::Values(DragCase{"VerticalWins", 4, 3, {{2, 2}, {3, 2}, {4, 2}}},
                                           DragCase{"TieIsHorizontal", 4, 4, {{2, 2}, {2, 3}, {2, 4}}},
                                           DragCase{"Leftwards", 3, 0, {{2, 2}, {2, 1}, {2, 0}}},
                                           DragCase{"Upwards", 0, 1, {{2, 2}, {1, 2}, {0, 2}}},
                                           DragCase{"SingleCell", 2, 2, {{2, 2}}}),
                         [](const ::testing::TestParamInfo<DragCase>& testCase) {
                             // The case name becomes the test name, so it must stay a valid
                             // identifier.
                             return std::string(testCase.param.name);
                         });

// Row 1 from column -3 to 1 keeps columns 0 and 1; an end row of a billion keeps only row 5; a
// start column of 7 or a row of 9 lies outside the 6 x 6 grid and gives nothing, even with an end
// near the top of int.
TEST_F(Selection, LinesReachingOutsideTheGridKeepOnlyTheCellsInside) {
    ASSERT_TRUE(load({kSixBySix}));
    EXPECT_EQ(positions(process.CellsOnLine(1, -3, 1, 1)), (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
    EXPECT_EQ(positions(process.CellsOnLine(5, 2, 1000000000, 2)), (std::vector<std::pair<int, int>>{{5, 2}}));
    EXPECT_TRUE(process.CellsOnLine(0, 7, 0, 2000000000).empty());
    EXPECT_TRUE(process.CellsOnLine(9, 0, 9, 5).empty());
}

// Leaving the board on the left resets the hover cell to kNoCell and hides the highlight.
TEST_F(Selection, HoverFollowsThePointerAndTheHighlightItsCell) {
    ASSERT_TRUE(load({kSixBySix}));
    moveTo(1, 4);
    EXPECT_EQ(counters.pointerOverBoard, 1);
    EXPECT_EQ(counters.hoverRow, 1);
    EXPECT_EQ(counters.hoverCol, 4);
    EXPECT_TRUE(host.highlightOn);
    EXPECT_FLOAT_EQ(host.highlightCentre.x, centreOf(1, 4).x);
    process.OnMouseMove({-5.0f, 20.0f});
    EXPECT_EQ(counters.pointerOverBoard, 0);
    EXPECT_EQ(counters.hoverRow, kNoCell);
    EXPECT_FALSE(host.highlightOn);
}

// The drag covers columns 1 to 3 of row 1; moving far right keeps the hover at column 3, so the
// release resolves only those three, shown as '.', while columns 0, 4 and 5 stay '?'.
TEST_F(Selection, ReleaseOutsideTheBoardAppliesUpToTheLastCellInside) {
    ASSERT_TRUE(load({kSixBySix}));
    press(1, 1);
    dragTo(1, 3);
    process.OnMouseMove({500.0f, 15.0f});
    EXPECT_EQ(counters.hoverCol, 3) << "the hover cell stays while dragging outside";
    release();
    EXPECT_EQ(shownRow(1), "?...??");
}

// x = 60 is exactly the board's right edge and x = 65 lies past it; both map to column 5, so the
// line from column 3 resolves columns 3 to 5.
TEST_F(Selection, DragToTheBoardsEdgeIsClampedToItsLastCell) {
    ASSERT_TRUE(load({kSixBySix, "4 4", "0 0"}));
    // A short last block of 2: the board ends at its last cell, 60 pixels.
    EXPECT_EQ(settings.boardSize.x, 60);
    press(0, 3);
    process.OnMouseMove({60.0f, 5.0f});
    EXPECT_EQ(counters.hoverCol, 5) << "the edge itself is the last cell";
    process.OnMouseMove({65.0f, 5.0f});
    EXPECT_EQ(counters.hoverCol, 5) << "past the edge the last cell stays";
    release();
    EXPECT_EQ(shownRow(0), "???...");
}

// A press arms the reset control; releasing over it returns kEventNotTaken, leaves row 0
// unresolved and clears the armed flag, the hover and the drag.
TEST_F(Selection, ReleaseOverTheResetControlCancelsTheLine) {
    ASSERT_TRUE(load({kSixBySix}));
    press(0, 0);
    EXPECT_TRUE(host.resetSelectionReady);
    dragTo(0, 4);
    host.overResetSelection = true;
    EXPECT_EQ(release(), kEventNotTaken);
    EXPECT_EQ(shownRow(0), "??????");
    EXPECT_FALSE(host.resetSelectionReady);
    EXPECT_EQ(counters.hoverRow, kNoCell);
    EXPECT_EQ(counters.dragging, 0);
}

// Each press here must be refused and leave no drag behind; key 4 is the button the test labels
// middle.
TEST_F(Selection, PressesThatAreNotTaken) {
    ASSERT_TRUE(load({kSixBySix, "3 3", "-4 -4"}));
    process.CellAt(0, 0)->locked = 1;
    EXPECT_EQ(press(0, 0), kEventNotTaken) << "locked cell";
    EXPECT_EQ(press(1, 1, 4), kEventNotTaken) << "middle button";
    // 7 pixels right of the centre of (0, 2) falls in the gap this load's layout leaves between
    // blocks.
    const TAV::TS_VECTOR2 gap = {centreOf(0, 2).x + 7.0f, centreOf(0, 2).y};
    process.OnMouseMove(gap);
    EXPECT_EQ(process.OnKeyDown(TAV::kMouseLeft), kEventNotTaken) << "in the gap between blocks";
    process.OnMouseMove({-50.0f, -50.0f});
    EXPECT_EQ(process.OnKeyDown(TAV::kMouseLeft), kEventNotTaken) << "outside the board";
    // With every press refused, the release has nothing to finish.
    EXPECT_EQ(release(), kEventNotTaken) << "a release without an accepted press";
    EXPECT_EQ(counters.dragging, 0);
}

// The host's switch setting, the mouse key pressed and the tool the press must select.
struct ToolCase {
    int toolSwitch;
    int key;
    int tool;
};

class PressTools : public Selection, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(PressTools, LeftUsesTheSwitchAndRightTheOpposite) {
    ASSERT_TRUE(load({kSixBySix}));
    host.toolSwitch = GetParam().toolSwitch;
    ASSERT_EQ(press(0, 0, GetParam().key), kEventTaken);
    EXPECT_EQ(counters.tool, GetParam().tool);
}

// Left takes fill when the switch is on and cross when it is off, right takes the other; an absent
// switch acts as on.
INSTANTIATE_TEST_SUITE_P(Switch, PressTools,
                         ::testing::Values(ToolCase{kToolSwitchOn, TAV::kMouseLeft, kToolFill},
                                           ToolCase{kToolSwitchOn, TAV::kMouseRight, kToolCross},
                                           ToolCase{kToolSwitchOff, TAV::kMouseLeft, kToolCross},
                                           ToolCase{kToolSwitchOff, TAV::kMouseRight, kToolFill},
                                           ToolCase{kToolSwitchAbsent, TAV::kMouseLeft, kToolFill},
                                           ToolCase{kToolSwitchAbsent, TAV::kMouseRight, kToolCross}));

}  // namespace
}  // namespace game::testing
