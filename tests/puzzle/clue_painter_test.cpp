// The clue painters: their look, where each number goes beside the grid,
// and the strike that starts when a done clue is drawn.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/font_catalogue.h"
#include "engine/render/tc_render_recording.h"
#include "engine/runtime/hooks.h"
#include "game/puzzle/process/gg_clue_painter.h"
#include "tests/puzzle/board_rows.h"

namespace game::testing {
namespace {

// The painter's look: font name, plain and struck number colours as ARGB hex, the interval between
// numbers, the first number's shift, and the strike image in the FILE child.
constexpr const char* kPainterXml =
    R"(<numbersLeft font="clues" font_color="FF112233" font_cross="FF445566" interval="12" shift_first="20 3">)"
    R"(<FILE>strike.png</FILE></numbersLeft>)";

// A bitmap font holding only the digits '0' to '3', each glyph 8 by 12 pixels with a 9-pixel
// advance on a 12-pixel line.
constexpr const char* kDigitsFont = R"(<font><common lineHeight="12"/><chars>
  <char id="48" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="9"/>
  <char id="49" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="9"/>
  <char id="50" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="9"/>
  <char id="51" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="9"/>
</chars></font>)";

class CluePainter : public ::testing::Test {
protected:
    // lastError is cleared after the look loads, so a test that reads it sees only what its own
    // Load reported.
    void SetUp() override {
        ASSERT_TRUE(look.load_string(kPainterXml));
        TAV::lastError.clear();
    }

    // gtest builds a fresh fixture for each test, so a test may remove or change attributes
    // without affecting the others.
    pugi::xml_document look;
};

// Colours keep all four ARGB bytes and shift_first splits into x and y, of which only x is checked
// here.
TEST_F(CluePainter, ReadsItsLook) {
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), -2, 10, 4, 2));
    EXPECT_EQ(painter.fontName, "clues");
    EXPECT_EQ(painter.color, TAV::TS_COLOR{0xFF112233u});
    EXPECT_EQ(painter.crossColor, TAV::TS_COLOR{0xFF445566u});
    EXPECT_EQ(painter.interval, 12);
    EXPECT_FLOAT_EQ(painter.shiftFirst.x, 20.0f);
    EXPECT_EQ(painter.strikeTemplate.file(), "strike.png");
}

class MissingPainterAttribute : public CluePainter, public ::testing::WithParamInterface<const char*> {};

// Removing any one of the five attributes fails the load, and the error starts with the painter
// prefix and names the missing attribute.
TEST_P(MissingPainterAttribute, FailsTheLoadNamingIt) {
    look.document_element().remove_attribute(GetParam());
    GG_CLUE_PAINTER painter(kPainterColumns);
    EXPECT_FALSE(painter.Load(look.document_element(), 0, 10, 4, 2));
    // find returning 0 means the message begins with this prefix.
    EXPECT_EQ(TAV::lastError.find("Numbers: the painter \""), 0u) << TAV::lastError;
    EXPECT_NE(TAV::lastError.find(GetParam()), std::string::npos) << TAV::lastError;
}

INSTANTIATE_TEST_SUITE_P(Attributes, MissingPainterAttribute,
                         ::testing::Values("font", "font_color", "font_cross", "interval", "shift_first"));

struct PositionCase {
    int mode;
    int line;
    int index;
    TAV::TS_VECTOR2 expected;
};

class CluePositions : public CluePainter, public ::testing::WithParamInterface<PositionCase> {};

// Corner (100, 50), three clues per line, groups of 2 lines shifted by -4,
// "shift_first" (20, 3).
TEST_P(CluePositions, LastClueNearestTheGridAndLinesFollowTheBlockGaps) {
    // Each row of "#.#.#" gives three numbers, matching the three clues per line passed to Load,
    // so index 2 is the last one.
    const TestBoard board({"#.#.#", "#.#.#", "#.#.#"});
    GG_CLUE_PAINTER painter(GetParam().mode);
    ASSERT_TRUE(painter.Load(look.document_element(), -4, 10, 3, 2));
    // The mode picks which clue lines the painter reads; the fractional corner (100.7, 50.2) is
    // used as (100, 50), as the expected points show.
    painter.SetLines(GetParam().mode == kPainterRows ? &board.board.rowClues : &board.board.colClues, {100.7f, 50.2f});
    const TAV::TS_VECTOR2 at = painter.CluePosition(GetParam().line, GetParam().index);
    EXPECT_FLOAT_EQ(at.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(at.y, GetParam().expected.y);
}

// Row 0, clue 2: x = 100 - 20 = 80 and y = 50 + 10 * 0.5 + 4 + 3 = 62; clue 0 lies two intervals
// further out, 80 - 24 = 56. Row 2 gets a second gap, 50 + 25 + 8 + 3 = 86. Columns swap the
// roles: column 2, clue 0 sits at x = 100 + 25 + 8 + 20 = 153 and y = 50 - 3 = 47.
INSTANTIATE_TEST_SUITE_P(Layout, CluePositions,
                         ::testing::Values(PositionCase{kPainterRows, 0, 2, {80.0f, 62.0f}},
                                           PositionCase{kPainterRows, 0, 0, {56.0f, 62.0f}},
                                           PositionCase{kPainterRows, 1, 2, {80.0f, 72.0f}},
                                           PositionCase{kPainterRows, 2, 2, {80.0f, 86.0f}},
                                           PositionCase{kPainterColumns, 0, 0, {129.0f, 47.0f}},
                                           PositionCase{kPainterColumns, 2, 0, {153.0f, 47.0f}}));

TEST_F(CluePainter, NumbersSitOnTheCentresOfTheirCells) {
    // Cells of 10 pixels in blocks of 2 with 4-pixel gaps, corner at (100, 50).
    const TestBoard board({"#.#.#", "#.#.#", "#.#.#"});
    // Zeroing shift_first's along-line part leaves each number's y exactly on its cell centre.
    look.document_element().attribute("shift_first").set_value("20 0");
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), -4, 10, 3, 2));
    painter.SetLines(&board.board.rowClues, {100.0f, 50.0f});
    // Worked for row 2: 50 + 10 * 2.5 + 4 * 2 = 83, since one gap comes before the first block and
    // another after every two rows.
    for (int row = 0; row < 3; ++row) {
        const float cellCentreY =
            50.0f + 10.0f * (static_cast<float>(row) + 0.5f) + 4.0f * static_cast<float>(1 + row / 2);
        EXPECT_FLOAT_EQ(painter.CluePosition(row, 0).y, cellCentreY) << row;
    }
}

// Draws into a recording device so tests can read back the quads a Draw emits; the font is built
// from the digit table on the device's default texture.
class CluePainterDrawing : public CluePainter {
protected:
    void SetUp() override {
        CluePainter::SetUp();
        ASSERT_EQ(device.init(nullptr, 0.1f, TAV::kFarPlaneDerived), 1);
        pugi::xml_document table;
        ASSERT_TRUE(table.load_string(kDigitsFont));
        ASSERT_EQ(font.create(table.child("font"), device.defaultTexture(), 0), 1);
    }

    TAV::TC_RENDER_RECORDING device;
    TAV::TC_FONT font;
};

// Row "##.#" has clues 2 and 1; opening cell 3 makes only the second done, as rowDone's "-D"
// confirms.
TEST_F(CluePainterDrawing, DrawsEveryNumberAndStrikesDoneCluesOnce) {
    TestBoard board({"##.#"});
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), 0, 10, 1, 1));
    painter.SetLines(&board.board.rowClues, {100.0f, 50.0f});
    painter.font = &font;
    board.open(0, 3);
    ASSERT_EQ(board.rowDone(0), "-D");

    // This first Draw comes before any frame, yet it still starts the one strike at the done
    // clue's position and marks the clue struck with nothing left pending.
    painter.Draw();
    ASSERT_EQ(painter.strikes.size(), 1u);
    EXPECT_EQ(board.board.rowClues[0][1]->struck, 1);
    EXPECT_EQ(board.board.rowClues[0][1]->strikePending, 0);
    const TAV::TS_TRANSFORM strikeAt = painter.strikes[0]->transform()->world();
    EXPECT_FLOAT_EQ(strikeAt.position.x, painter.CluePosition(0, 1).x);

    ASSERT_EQ(device.beginFrame(), 1);
    painter.Draw();
    device.endFrame();
    std::vector<uint32_t> colours;
    for (const auto& batch : device.batches()) {
        // Each number is one quad of four vertices, and the first vertex's colour stands for the
        // whole quad.
        for (size_t quad = 0; quad < batch.vertices.size(); quad += 4) {
            colours.push_back(batch.vertices[quad].color.argb);
        }
    }
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xFF445566u, 0xFF112233u})) << "from the next frame, struck and plain";
    painter.Draw();
    EXPECT_EQ(painter.strikes.size(), 1u) << "a clue is struck once";
}

// The number's middle, not its top, sits on the line's centre, where the
// cells and the strike are.
TEST_F(CluePainterDrawing, NumbersAreDrawnCentredOnTheirPoint) {
    // Row "#.#" gives two numbers, each checked against its own clue point.
    TestBoard board({"#.#"});
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), 0, 10, 1, 1));
    painter.SetLines(&board.board.rowClues, {100.0f, 50.0f});
    painter.font = &font;
    ASSERT_EQ(device.beginFrame(), 1);
    painter.Draw();
    device.endFrame();
    size_t number = 0;
    for (const auto& batch : device.batches()) {
        for (size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4, ++number) {
            const float top = batch.vertices[quad].position.y;
            // Vertices quad and quad + 2 hold the glyph's top and bottom edges, so their mean is
            // its vertical middle, which may sit at most half a pixel from the clue point.
            const float bottom = batch.vertices[quad + 2].position.y;
            EXPECT_NEAR((top + bottom) * 0.5f, painter.CluePosition(0, static_cast<int>(number)).y, 0.5f) << number;
        }
    }
    EXPECT_EQ(number, 2u);
}

struct DepthCase {
    std::vector<std::string> rows;
    int mode;
    int expected;
};

class ClueDepth : public CluePainter, public ::testing::WithParamInterface<DepthCase> {};

// "shift_first" (20, 3) and "interval" 12: the first number out, one interval
// per number beyond it, and one interval of margin.
TEST_P(ClueDepth, ReachesPastTheLongestLinesOutermostNumber) {
    const TestBoard board(GetParam().rows);
    GG_CLUE_PAINTER painter(GetParam().mode);
    ASSERT_TRUE(painter.Load(look.document_element(), 0, 10, 3, 1));
    // The corner is left empty because the depth depends only on the clue lines and the look.
    painter.SetLines(GetParam().mode == kPainterRows ? &board.board.rowClues : &board.board.colClues, {});
    EXPECT_EQ(painter.Depth(), GetParam().expected);
}

// Rows "#####" and "#.#.#" give a longest row of three numbers: 20 + 2 * 12 + 12 = 56. Every
// column holds one number and columns reach out by shift_first's 3, so 3 + 12 = 15. An empty row
// still counts as one number: 20 + 12 = 32.
INSTANTIATE_TEST_SUITE_P(Lines, ClueDepth,
                         ::testing::Values(DepthCase{{"#####", "#.#.#"}, kPainterRows, 20 + 3 * 12},
                                           DepthCase{{"#####", "#.#.#"}, kPainterColumns, 3 + 1 * 12},
                                           DepthCase{{"....."}, kPainterRows, 20 + 1 * 12}));

// The first Draw has a font but no lines, the second has lines but no font; neither starts a
// strike, even though the only clue is done.
TEST_F(CluePainterDrawing, PainterWithoutFontOrLinesDrawsNothing) {
    TestBoard board({"#"});
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), 0, 10, 1, 1));
    board.open(0, 0);
    painter.font = &font;
    painter.Draw();
    painter.SetLines(&board.board.rowClues, {});
    painter.font = nullptr;
    painter.Draw();
    EXPECT_TRUE(painter.strikes.empty());
}

}  // namespace
}  // namespace game::testing
