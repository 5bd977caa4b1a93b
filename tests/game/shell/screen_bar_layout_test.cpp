// Which side the screen bars go to and how large they are, per desktop shape.
#include <gtest/gtest.h>

#include "game/shell/screen_bars/screen_bar_layout.h"

namespace game::testing {
namespace {

using TAV::TS_POINT;

constexpr TS_POINT kLineTexture{8, 6};

struct BarCase {
    TS_POINT desktop;
    BarSide side;
    TS_POINT tileSize;
    TS_POINT lineSize;
};

class ScreenBarLayoutTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(ScreenBarLayoutTest, SideAndSizes) {
    const BarCase& c = GetParam();
    EXPECT_EQ(barSideFor(c.desktop), c.side);
    const ScreenBarLayout layout = screenBarLayout(c.desktop, c.side, kLineTexture);
    EXPECT_EQ(layout.tile.size, c.tileSize);
    EXPECT_EQ(layout.line.size, c.lineSize);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScreenBarLayoutTest,
                         ::testing::Values(
                             // 16:9: margin (trunc(1920 / 1080 * 768) - 1024) / 2 = 170, tile 3 margins wide.
                             BarCase{{1920, 1080}, BarSide::LeftRight, {510, 768}, {8, 768}},
                             // 5:4 is taller than 4:3: bars above and below, (1024 - 768) / 2 high.
                             BarCase{{1280, 1024}, BarSide::AboveBelow, {1024, 128}, {1280, 6}},
                             // The game's own shape leaves no room for bars.
                             BarCase{{1024, 768}, BarSide::LeftRight, {0, 768}, {8, 768}}));

TEST(ScreenBarPlacement, BarsHugTheGameAreaFromOutside) {
    const ScreenBarLayout sideBars = screenBarLayout({1920, 1080}, BarSide::LeftRight, kLineTexture);
    EXPECT_EQ(sideBars.tile.placements[0].hotSpot, TAV::kHotSpotUpperLeft);
    EXPECT_FLOAT_EQ(sideBars.tile.placements[0].position.x, 1024.0f);
    EXPECT_EQ(sideBars.tile.placements[1].hotSpot, TAV::kHotSpotUpperRight);
    EXPECT_FLOAT_EQ(sideBars.tile.placements[1].position.x, 0.0f);

    const ScreenBarLayout flatBars = screenBarLayout({1280, 1024}, BarSide::AboveBelow, kLineTexture);
    EXPECT_FLOAT_EQ(flatBars.line.placements[0].position.y, 768.0f);
    EXPECT_EQ(flatBars.line.placements[1].hotSpot, TAV::kHotSpotLowerLeft);
}

}  // namespace
}  // namespace game::testing
