// Opening one cell with a tool: the result, the shown state, delayed reveals.
#include <gtest/gtest.h>

#include "game/puzzle/board/gg_element.h"

namespace game::testing {
namespace {

// One row of the tool table. It holds the cell's true type, whether the fill tool (true) or the
// cross tool (false) opens it, and what that opening must return.
struct OpenCase {
    int type;
    bool fillTool;
    int result;
};

class OpeningACell : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpeningACell, ShowsTheTrueContentWhateverTheTool) {
    GG_ELEMENT cell(GetParam().type, 0, 0);
    // The float passed to Fill or Cross is the reveal delay (compare revealDelay below), so 0.0f
    // opens at once. A wrong tool still shows the true type: a filled cell crossed ends in state
    // EL_FILLED, with OPEN_ERROR.
    const int result = GetParam().fillTool ? cell.Fill(0.0f) : cell.Cross(0.0f);
    EXPECT_EQ(result, GetParam().result);
    EXPECT_EQ(cell.state, GetParam().type);
    EXPECT_TRUE(cell.Resolved());
    // After the first opening the cell is resolved, so both tools return OPEN_NONE and the error
    // is not counted twice.
    EXPECT_EQ(cell.Fill(0.0f), OPEN_NONE) << "an open cell never opens again";
    EXPECT_EQ(cell.Cross(0.0f), OPEN_NONE);
}

// The tool that matches the type is correct and the other tool is an error, for both filled and
// empty cells.
INSTANTIATE_TEST_SUITE_P(Tools, OpeningACell,
                         ::testing::Values(OpenCase{EL_FILLED, true, OPEN_CORRECT},
                                           OpenCase{EL_FILLED, false, OPEN_ERROR},
                                           OpenCase{EL_EMPTY, false, OPEN_CORRECT},
                                           OpenCase{EL_EMPTY, true, OPEN_ERROR}));

TEST(OpeningACell, InertCellsAreResolvedFromTheStartAndNeverOpen) {
    GG_ELEMENT cell(EL_INERT, 0, 0);
    EXPECT_EQ(cell.state, EL_INERT);
    EXPECT_EQ(cell.Fill(0.0f), OPEN_NONE);
    EXPECT_EQ(cell.Cross(0.0f), OPEN_NONE);
    EXPECT_EQ(cell.state, EL_INERT);
}

TEST(OpeningACell, DelayedOpeningCountsAtOnceButShowsLater) {
    const TAV::G_ANIMATION fill;
    const TAV::G_ANIMATION cross;
    GG_ELEMENT cell(EL_FILLED, 2, 3);
    cell.Place({35.0f, 25.0f}, {10.0f, 10.0f});
    cell.SetLooks({&fill, &cross, nullptr});

    EXPECT_EQ(cell.Fill(0.25f), OPEN_CORRECT);
    EXPECT_EQ(cell.state, EL_FILLED);
    EXPECT_FLOAT_EQ(cell.revealDelay, 0.25f);
    EXPECT_FALSE(cell.fillAnim->playing());
    // A delayed opening parks its look at x = -1000, off the board, until Reveal brings it to the
    // cell.
    EXPECT_EQ(cell.fillAnim->transform()->getPosition().x, -1000.0f) << "hidden until the reveal";

    // Reveal with the cell's type starts only the matching look: the fill look plays, the cross
    // look stays still.
    cell.Reveal(cell.type);
    EXPECT_TRUE(cell.fillAnim->playing());
    EXPECT_FALSE(cell.crossAnim->playing());
    EXPECT_EQ(cell.fillAnim->transform()->getPosition().x, 0.0f);
    EXPECT_EQ(cell.fillAnim->transform()->parent, &cell.transform) << "the look follows its cell";
}

TEST(OpeningACell, RectangleIsTheTruncatedCornerAndIncludesItsEdges) {
    GG_ELEMENT cell(EL_EMPTY, 0, 0);
    // These expectations take the placed point as the centre. So 15.7 − 5 = 10.7 and 5.5 − 5 = 0.5
    // truncate to the corner (10, 0), and the rectangle spans 10..20 by 0..10 with both edges
    // inside, which leaves 20.5 outside.
    cell.Place({15.7f, 5.5f}, {10.0f, 10.0f});
    EXPECT_EQ(cell.rectOrigin.x, 10);
    EXPECT_EQ(cell.rectOrigin.y, 0);
    EXPECT_TRUE(cell.Contains({10.0f, 0.0f}));
    EXPECT_TRUE(cell.Contains({20.0f, 10.0f}));
    EXPECT_FALSE(cell.Contains({20.5f, 5.0f}));
}

}  // namespace
}  // namespace game::testing
