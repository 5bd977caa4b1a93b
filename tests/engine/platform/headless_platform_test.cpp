// The headless platform: virtual clocks, the lazily installed default and
// message boxes that are logged, never shown.
#include "engine/platform/headless_platform.h"

#include <gtest/gtest.h>

#include "engine/runtime/tc_timer.h"
#include "tests/engine/platform/headless_fixture.h"

namespace TAV::testing {
namespace {

TEST(HeadlessClock, SleepAdvancesTheVirtualClockAcrossThe32BitWrap) {
    // The TC_TIMER built below has no clock of its own, so the platform it reads from is installed
    // rather than kept local.
    testing::InstalledHeadlessPlatform desktop;
    desktop->setTicks(0xFFFFFFF0u);
    // Made after setTicks, so its first reading is the value just before the wrap.
    TC_TIMER timer;
    // 0xFFFFFFF0 + 0x20 wraps the 32-bit tick count to 0x10. The timer still measures the
    // difference of 0x20, which is 32 ms or 0.032 s.
    desktop->sleep(0x20);
    EXPECT_EQ(desktop->ticks(), 0x10u);
    EXPECT_FLOAT_EQ(timer.tick(), 0.032f);
}

TEST(HeadlessClock, WaitingForAMessageMovesTheClockOnlyWhenNoneIsPending) {
    platform::HeadlessPlatform desktop;
    // With nothing queued, waiting lets the whole 100 ms pass on the virtual clock and reports no
    // event.
    EXPECT_FALSE(desktop.waitEvent(100));
    EXPECT_EQ(desktop.ticks(), 100u);
    desktop.injectExpose();
    // With an event queued, waiting returns at once and the clock stays at 100.
    EXPECT_TRUE(desktop.waitEvent(100));
    EXPECT_EQ(desktop.ticks(), 100u);
    EXPECT_EQ(desktop.pendingEvents(), 1u) << "waiting never takes the message";
}

TEST(HeadlessClock, WallClockIsWhatTheTestSets) {
    platform::HeadlessPlatform desktop;
    EXPECT_EQ(desktop.wallClock(), 0);
    desktop.setWallClock(1700000000);
    EXPECT_EQ(desktop.wallClock(), 1700000000);
}

TEST(PlatformInstallation, CurrentFallsBackToHeadlessUntilSomethingIsInstalled) {
    // install(nullptr) clears any platform. current() then installs a headless default lazily and
    // keeps returning that same object until the next install(nullptr), which leaves nothing
    // behind for the following test.
    platform::install(nullptr);
    EXPECT_FALSE(platform::installed());
    platform::Platform& fallback = platform::current();
    EXPECT_TRUE(platform::installed());
    EXPECT_NE(dynamic_cast<platform::HeadlessPlatform*>(&fallback), nullptr);
    EXPECT_EQ(&platform::current(), &fallback);
    platform::install(nullptr);
    EXPECT_FALSE(platform::installed());
}

TEST(HeadlessWindow, DrawableSizeFollowsTheWindowMode) {
    platform::HeadlessPlatform desktop;
    // With no window yet, the drawable size is zero, and no GL context can be made headless.
    EXPECT_EQ(desktop.drawableSize(), (TS_POINT{0, 0}));
    EXPECT_FALSE(desktop.createGLContext());
    desktop.createWindow("size", {1024, 768, false, std::nullopt});
    EXPECT_EQ(desktop.drawableSize(), (TS_POINT{1024, 768}));
    // In fullscreen the drawable is the platform's desktop size, not the requested 1024 x 768.
    desktop.applyWindowMode({1024, 768, true, std::nullopt});
    EXPECT_EQ(desktop.drawableSize(), platform::HeadlessPlatform::kDefaultDesktopSize);
}

TEST(HeadlessEvents, InjectedEventsComeOutInOrderAndThenNone) {
    platform::HeadlessPlatform desktop;
    // Events come out first in, first out, and pollEvent returns false once the queue is empty.
    desktop.injectButtonDown(1, {3, 4});
    desktop.injectCloseRequest();
    platform::Event event;
    ASSERT_TRUE(desktop.pollEvent(event));
    EXPECT_EQ(event.type, platform::Event::Type::ButtonDown);
    EXPECT_EQ(event.key, 1);
    EXPECT_EQ(event.position, (TS_POINT{3, 4}));
    ASSERT_TRUE(desktop.pollEvent(event));
    EXPECT_EQ(event.type, platform::Event::Type::CloseRequest);
    EXPECT_FALSE(desktop.pollEvent(event));
}

}  // namespace
}  // namespace TAV::testing
