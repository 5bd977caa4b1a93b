// The clue painters: their look, where each number goes beside the grid,
// and the strike that starts when a done clue is drawn.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/font_catalogue.h"
#include "engine/render/tc_render_recording.h"
#include "engine/runtime/hooks.h"
#include "game/puzzle/process/gg_clue_painter.h"
#include "tests/game/puzzle/board_rows.h"

namespace game::testing {
namespace {

// Every attribute here is required: MissingPainterAttribute removes them one at a time, and the
// FILE child names the strike picture.
constexpr const char* kPainterXml =
    R"(<numbersLeft font="clues" font_color="FF112233" font_cross="FF445566" interval="12" shift_first="20 3">)"
    R"(<FILE>strike.png</FILE></numbersLeft>)";

// Glyphs for the digits 0 to 3 (character codes 48 to 51): each is 8 wide and advances 9, so "11"
// measures 9 + 8 = 17.
constexpr const char* kDigitsFont = R"(<font><common lineHeight="12"/><chars>
  <char id="48" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="9"/>
  <char id="49" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="9"/>
  <char id="50" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="9"/>
  <char id="51" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="9"/>
</chars></font>)";

// The small size: narrower digits.
constexpr const char* kSmallDigitsFont = R"(<font><common lineHeight="8"/><chars>
  <char id="48" x="0" y="0" width="5" height="7" xoffset="0" yoffset="1" xadvance="6"/>
  <char id="49" x="0" y="0" width="5" height="7" xoffset="0" yoffset="1" xadvance="6"/>
</chars></font>)";

class CluePainter : public ::testing::Test {
protected:
    void SetUp() override {
        // lastError is cleared after the look loads, so each test sees only the errors raised by
        // its own painter load.
        ASSERT_TRUE(look.load_string(kPainterXml));
        TAV::lastError.clear();
    }

    pugi::xml_document look;
};

TEST_F(CluePainter, ReadsItsLook) {
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), -2, 10, 4, 2));
    EXPECT_EQ(painter.fontName, "clues");
    // The colours are ARGB values read from hexadecimal text.
    EXPECT_EQ(painter.color, TAV::TS_COLOR{0xFF112233u});
    EXPECT_EQ(painter.crossColor, TAV::TS_COLOR{0xFF445566u});
    EXPECT_EQ(painter.interval, 12);
    EXPECT_FLOAT_EQ(painter.shiftFirst.x, 20.0f);
    EXPECT_EQ(painter.strikeTemplate.file(), "strike.png");
}

class MissingPainterAttribute : public CluePainter, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingPainterAttribute, FailsTheLoadNamingIt) {
    // The attribute under test is removed before loading; the load must then fail with an error
    // that starts with the painter prefix and names that attribute.
    look.document_element().remove_attribute(GetParam());
    GG_CLUE_PAINTER painter(kPainterColumns);
    EXPECT_FALSE(painter.Load(look.document_element(), 0, 10, 4, 2));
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
    // Every row, "#.#.#", has three clues of 1; columns 0, 2 and 4 each have one clue of 3, and
    // columns 1 and 3 are empty.
    const TestBoard board({"#.#.#", "#.#.#", "#.#.#"});
    GG_CLUE_PAINTER painter(GetParam().mode);
    ASSERT_TRUE(painter.Load(look.document_element(), -4, 10, 3, 2));
    // The corner's fractions are dropped in the expected values: 100.7 and 50.2 act as 100 and 50.
    painter.SetLines(GetParam().mode == kPainterRows ? &board.board.rowClues : &board.board.colClues, {100.7f, 50.2f});
    const TAV::TS_VECTOR2 at = painter.CluePosition(GetParam().line, GetParam().index);
    EXPECT_FLOAT_EQ(at.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(at.y, GetParam().expected.y);
}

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
    // Setting the y shift to 0 makes the expected value the bare cell centre.
    look.document_element().attribute("shift_first").set_value("20 0");
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), -4, 10, 3, 2));
    painter.SetLines(&board.board.rowClues, {100.0f, 50.0f});
    for (int row = 0; row < 3; ++row) {
        // The 1 + row / 2 term puts one gap before row 0 and another after every second row: rows
        // 0 and 1 get 4, row 2 gets 8.
        const float cellCentreY =
            50.0f + 10.0f * (static_cast<float>(row) + 0.5f) + 4.0f * static_cast<float>(1 + row / 2);
        EXPECT_FLOAT_EQ(painter.CluePosition(row, 0).y, cellCentreY) << row;
    }
}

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

TEST_F(CluePainterDrawing, DrawsEveryNumberAndStrikesDoneCluesOnce) {
    // The row's clues are 2 and 1; opening column 3 finishes the single-cell block, so only the
    // second clue is done.
    TestBoard board({"##.#"});
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), 0, 10, 1, 1));
    painter.SetLines(&board.board.rowClues, {100.0f, 50.0f});
    painter.font = &font;
    board.open(0, 3);
    ASSERT_EQ(board.rowDone(0), "-D");

    // This first Draw comes outside any frame, yet it still starts the strike and clears the
    // clue's pending flag.
    painter.Draw();
    ASSERT_EQ(painter.strikes.size(), 1u);
    EXPECT_EQ(board.board.rowClues[0][1]->struck, 1);
    EXPECT_EQ(board.board.rowClues[0][1]->strikePending, 0);
    const TAV::TS_TRANSFORM strikeAt = painter.strikes[0]->transform()->world();
    // The strike is placed at the struck clue's own point.
    EXPECT_FLOAT_EQ(strikeAt.position.x, painter.CluePosition(0, 1).x);

    ASSERT_EQ(device.beginFrame(), 1);
    painter.Draw();
    device.endFrame();
    std::vector<uint32_t> colours;
    for (const auto& batch : device.batches()) {
        // One-digit numbers give one quad each, and each quad's first vertex colour is recorded in
        // drawing order.
        for (size_t quad = 0; quad < batch.vertices.size(); quad += 4) {
            colours.push_back(batch.vertices[quad].color.argb);
        }
    }
    // The struck clue (index 1) comes first because clues are drawn last one first.
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xFF445566u, 0xFF112233u})) << "from the next frame, struck and plain";
    painter.Draw();
    EXPECT_EQ(painter.strikes.size(), 1u) << "a clue is struck once";
}

// The number's middle, not its top, sits on the line's centre, where the
// cells and the strike are.
TEST_F(CluePainterDrawing, NumbersAreDrawnCentredOnTheirPoint) {
    // Two clues of 1, one glyph each, so each quad is one whole number.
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
            const float bottom = batch.vertices[quad + 2].position.y;
            // Each glyph's vertical middle must lie within half a pixel of its clue's point.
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
    // The corner is left at zero, since depth is measured from the grid edge and does not depend
    // on it.
    painter.SetLines(GetParam().mode == kPainterRows ? &board.board.rowClues : &board.board.colClues, {});
    EXPECT_EQ(painter.Depth(), GetParam().expected);
}

// Rows: the longest line has 3 numbers, 20 + 2 * 12 + 12 = 56; columns: at most one number each, 3
// + 0 + 12 = 15; an empty row still shows one number (its 0), 20 + 0 + 12 = 32.
INSTANTIATE_TEST_SUITE_P(Lines, ClueDepth,
                         ::testing::Values(DepthCase{{"#####", "#.#.#"}, kPainterRows, 20 + 3 * 12},
                                           DepthCase{{"#####", "#.#.#"}, kPainterColumns, 3 + 1 * 12},
                                           DepthCase{{"....."}, kPainterRows, 20 + 1 * 12}));

TEST_F(CluePainterDrawing, PainterWithoutFontOrLinesDrawsNothing) {
    TestBoard board({"#"});
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), 0, 10, 1, 1));
    board.open(0, 0);
    painter.font = &font;
    // Here there is a font but no lines; the next Draw has lines but no font; neither one starts a
    // strike, though the only clue is done.
    painter.Draw();
    painter.SetLines(&board.board.rowClues, {});
    painter.font = nullptr;
    painter.Draw();
    EXPECT_TRUE(painter.strikes.empty());
}

// The gap widens both boxes, so boxes closer than gap on both axes count as touching; boxes
// exactly gap apart do not, because the tests are strict.
bool overlapsOrTouches(const ClueBox& a, const ClueBox& b, float gap) {
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

// "11 1" with digits 8 wide: at the interval's fixed step of 12 the two
// numbers' glyphs overlapped; they now keep half a digit (4) apart.
TEST_F(CluePainterDrawing, RowNumbersKeepTheGapWhateverTheirWidth) {
    TestBoard board({"###########.#.###"});
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), 0, 20, 1, 1));
    painter.SetLines(&board.board.rowClues, {200.0f, 50.0f});
    painter.font = &font;
    // With 20-pixel cells the row's clues are 11, 1 and 3.
    ASSERT_EQ(board.rowLengths(0), (std::vector<int>{11, 1, 3}));
    const ClueBox eleven = painter.NumberBoxAt(0, 0);
    const ClueBox one = painter.NumberBoxAt(0, 1);
    const ClueBox three = painter.NumberBoxAt(0, 2);
    EXPECT_FLOAT_EQ(eleven.width(), 17.0f);
    EXPECT_FLOAT_EQ(one.left - eleven.right, 4.0f);
    EXPECT_FLOAT_EQ(three.left - one.right, 4.0f) << "one-digit numbers keep the interval's step";
    // Between one-digit numbers the step stays the interval of 12; only the wider "11" is pushed
    // further out.
    EXPECT_FLOAT_EQ(painter.CluePosition(0, 2).x - painter.CluePosition(0, 1).x, 12.0f);
    EXPECT_FLOAT_EQ(painter.CluePosition(0, 2).x, 200.0f - 20.0f) << "the nearest number stays \"shift_first\" out";
    // Depth reaches from the corner to the left edge of "11", plus one interval of margin, less
    // the half-digit gap of 4.
    EXPECT_EQ(painter.Depth(), static_cast<int>(200.0f - eleven.left) + 12 - 4);
}

// Columns 14 pixels wide: a one-digit number (8) keeps the gap (4) in the
// clue font; "11" (17) would touch its neighbours and takes the small one,
// as does "10" in the third column.
TEST_F(CluePainterDrawing, ColumnNumbersTooWideForTheirColumnAreDrawnSmaller) {
    // Column 0 is eleven filled cells (11), column 1 is empty (0), and column 2 has ten filled
    // cells (10).
    TestBoard board({"#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.."});
    GG_CLUE_PAINTER painter(kPainterColumns);
    // A gap shift of 0 adds no block gaps, so column 0 starts right at the corner plus the shift.
    ASSERT_TRUE(painter.Load(look.document_element(), 0, 14, 3, 3));
    painter.SetLines(&board.board.colClues, {100.0f, 200.0f});
    painter.font = &font;
    // Before smallFont is set, every number uses the clue font.
    EXPECT_EQ(painter.FontFor(0, 0), &font) << "without a small font every number takes the clue font";
    TAV::TC_FONT small;
    pugi::xml_document table;
    ASSERT_TRUE(table.load_string(kSmallDigitsFont));
    ASSERT_EQ(small.create(table.child("font"), device.defaultTexture(), 0), 1);
    painter.smallFont = &small;
    EXPECT_EQ(painter.FontFor(0, 0), &small);
    EXPECT_EQ(painter.FontFor(2, 0), &small);
    EXPECT_EQ(painter.FontFor(1, 0), &font) << "the empty column's 0";
    const ClueBox eleven = painter.NumberBoxAt(0, 0);
    const ClueBox zero = painter.NumberBoxAt(1, 0);
    EXPECT_FALSE(overlapsOrTouches(eleven, zero, 4.0f));
    // "shift_first" moves the columns 20 along.
    EXPECT_NEAR((eleven.left + eleven.right) * 0.5f, 100.0f + 20.0f + 7.0f, 0.5f) << "centred in its column";
}

// The boxes the layout measures are the glyphs the device receives.
TEST_F(CluePainterDrawing, NumberBoxesAreTheDrawnGlyphs) {
    // The row's clues are 11 and 1, so three glyph quads are drawn.
    TestBoard board({"###########.#"});
    GG_CLUE_PAINTER painter(kPainterRows);
    ASSERT_TRUE(painter.Load(look.document_element(), 0, 20, 1, 1));
    painter.SetLines(&board.board.rowClues, {200.0f, 50.0f});
    painter.font = &font;
    ASSERT_EQ(device.beginFrame(), 1);
    painter.Draw();
    device.endFrame();
    std::vector<float> lefts;
    std::vector<float> rights;
    for (const auto& batch : device.batches()) {
        for (size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4) {
            lefts.push_back(batch.vertices[quad].position.x);
            rights.push_back(batch.vertices[quad + 2].position.x);
        }
    }
    // Drawn last clue first: "1", then the two glyphs of "11".
    ASSERT_EQ(lefts.size(), 3u);
    EXPECT_FLOAT_EQ(lefts[0], painter.NumberBoxAt(0, 1).left);
    EXPECT_FLOAT_EQ(rights[0], painter.NumberBoxAt(0, 1).right);
    EXPECT_FLOAT_EQ(lefts[1], painter.NumberBoxAt(0, 0).left);
    // For "11", the left edge comes from its first glyph (quad 1) and the right edge from its
    // second (quad 2).
    EXPECT_FLOAT_EQ(rights[2], painter.NumberBoxAt(0, 0).right);
}

}  // namespace
}  // namespace game::testing
