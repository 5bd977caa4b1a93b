// The alignment tables of wide and narrow text side by side: the two paths
// differ on purpose, so every hot spot is checked for both.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/render/text_layout.h"

namespace TAV::testing {
namespace {

constexpr int kLineWidth = 100;
constexpr int kLineCount = 2;
constexpr int kLineHeight = 20;

TEST(TextLayoutTables, WideAndNarrowOffsetsForEveryHotSpot) {
    struct Case {
        int alignment;
        int wideX, wideY, narrowX, narrowY;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 20},         {1, -50, 20, -50, 20},     {2, -100, 0, 0, 0}, {3, 0, -20, 0, -40},
        {4, -50, -20, -50, -40},  {5, -100, -20, -100, -40}, {6, 0, 19, 0, 0},   {7, -50, 19, -50, 0},
        {8, -100, 19, -100, -40}, {9, 0, 0, 0, 0},           {-1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wideLineOffsetX(c.alignment, kLineWidth), c.wideX) << "alignment " << c.alignment;
        EXPECT_EQ(wideStartOffsetY(c.alignment, kLineCount, kLineHeight), c.wideY) << "alignment " << c.alignment;
        EXPECT_EQ(narrowLineOffsetX(c.alignment, kLineWidth), c.narrowX) << "alignment " << c.alignment;
        EXPECT_EQ(narrowStartOffsetY(c.alignment, kLineCount, kLineHeight), c.narrowY) << "alignment " << c.alignment;
    }
}

TEST(TextLayoutTables, OddSizesRoundTowardZero) {
    EXPECT_EQ(wideLineOffsetX(4, 61), -30);
    EXPECT_EQ(narrowLineOffsetX(4, 61), -30);
    EXPECT_EQ(wideStartOffsetY(4, 3, 15), -22);
    EXPECT_EQ(wideStartOffsetY(1, 3, 15), 22);
    EXPECT_EQ(wideStartOffsetY(7, 3, 15), 21);
}

TEST(TextLayoutTables, LinesAreCountedAndCutAtLineFeeds) {
    const std::u16string_view text = u"one\ntwo\n";
    EXPECT_EQ(countLines(text), 3);
    EXPECT_EQ(countLines(std::u16string_view()), 1);
    EXPECT_EQ(lineFrom(text, 0), u"one");
    EXPECT_EQ(lineFrom(text, 4), u"two");
    EXPECT_EQ(lineFrom(text, 8), u"");
    EXPECT_EQ(lineFrom(text, 99), u"");
}

}  // namespace
}  // namespace TAV::testing
