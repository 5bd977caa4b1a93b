// Script positions in fullscreen: every game pixel must come back from the
// client pixel the replay sends, on desktops of every shape.
#include "tools/replay/client_position.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/headless_fixture.h"

namespace replay::testing {
namespace {

// The game size is the same for every desktop, so only the desktop's shape changes between cases.
constexpr TAV::TS_POINT kGameSize{1024, 768};

class ClientPositionTest : public ::testing::TestWithParam<TAV::TS_POINT> {
protected:
    // The fixture keeps the headless platform installed for the whole test. `desktop->` sets the
    // desktop size before the window is made.
    TAV::testing::InstalledHeadlessPlatform desktop;
};

TEST_P(ClientPositionTest, EveryGamePixelRoundTripsThroughTheWindow) {
    desktop->setDesktopSize(GetParam());
    TAV::TC_WINDOW window(kGameSize);
    ASSERT_EQ(window.create("positions"), 1);
    // The window switches to fullscreen at the game size on the chosen desktop.
    window.applyMode(kGameSize.x, kGameSize.y, true, true);
    // Every column of every seventh row is checked, which ends at row 763. The corner at 767 is
    // therefore checked on its own below.
    for (int y = 0; y < kGameSize.y; y += 7) {
        for (int x = 0; x < kGameSize.x; ++x) {
            const TAV::TS_POINT game{x, y};
            ASSERT_EQ(window.screenToGame(gameToClient(&window, game)), game) << x << "," << y;
        }
    }
    const TAV::TS_POINT corner{kGameSize.x - 1, kGameSize.y - 1};
    EXPECT_EQ(window.screenToGame(gameToClient(&window, corner)), corner);
}

// The desktops include wide, narrow and tall shapes, plus one equal to the game size.
INSTANTIATE_TEST_SUITE_P(Replay, ClientPositionTest,
                         ::testing::Values(TAV::TS_POINT{1920, 1080}, TAV::TS_POINT{1280, 1024},
                                           TAV::TS_POINT{1366, 768}, TAV::TS_POINT{2560, 1600},
                                           TAV::TS_POINT{1024, 768}));

TEST(ClientPosition, WindowedAndWindowlessRunsUseGamePixels) {
    TAV::testing::InstalledHeadlessPlatform desktop;
    TAV::TC_WINDOW window(kGameSize);
    ASSERT_EQ(window.create("windowed"), 1);
    // With no fullscreen mode, or with no window at all, `gameToClient` returns the game point
    // unchanged.
    EXPECT_EQ(gameToClient(&window, {100, 200}), (TAV::TS_POINT{100, 200}));
    EXPECT_EQ(gameToClient(nullptr, {100, 200}), (TAV::TS_POINT{100, 200}));
}

}  // namespace
}  // namespace replay::testing
