// Hearts: taking, gaining and refilling over wall-clock time, directly and
// through the profile on the headless platform's clock.
#include <gtest/gtest.h>

#include "engine/platform/headless_platform.h"
#include "game/puzzle/records/gg_player.h"

namespace TAV::testing {
namespace {

using game::HeartRecord;

// Checks the heart record's take, gain and refresh against explicit wall-clock seconds. It then
// checks the profile's wrappers, which take the maximum from the "health" item and the time from
// the installed headless platform. A taken heart queues the second its refill starts, refills
// follow one another every refillSeconds, and refresh returns whether a refill is still running.
constexpr int32_t kMaximum = 5;
constexpr int64_t kStart = 1700000000;

HeartRecord fullHearts() {
    HeartRecord hearts;
    hearts.count = kMaximum;
    hearts.refillSeconds = 600;
    return hearts;
}

TEST(Hearts, ThreeLossesThen1300SecondsAway) {
    HeartRecord hearts = fullHearts();
    for (int loss = 0; loss < 3; ++loss) {
        EXPECT_TRUE(hearts.take(kMaximum, kStart));
    }
    EXPECT_EQ(hearts.count, 2);
    EXPECT_EQ(hearts.queue, (std::deque<int64_t>{kStart, kStart + 600, kStart + 1200}));
    EXPECT_EQ(hearts.refilling, 1);
    EXPECT_DOUBLE_EQ(hearts.countdown, 600.0);

    // At 1300 s the refills due at 600 and 1200 have finished, so the count rises from 2 to 4. The
    // refill started at 1200 has 1800 − 1300 = 500 s left.
    EXPECT_TRUE(hearts.refresh(kMaximum, kStart + 1300));
    EXPECT_EQ(hearts.count, 4);
    EXPECT_EQ(hearts.queue, std::deque<int64_t>{kStart + 1200});
    EXPECT_DOUBLE_EQ(hearts.countdown, 500.0);
}

TEST(Hearts, NoHeartToTakeStartsNoRefill) {
    HeartRecord hearts = fullHearts();
    hearts.count = 0;
    EXPECT_FALSE(hearts.take(kMaximum, kStart));
    EXPECT_TRUE(hearts.queue.empty());
    EXPECT_EQ(hearts.refilling, 0);
}

TEST(Hearts, GainStopsAtTheMaximumAndFillingUpEndsTheRefill) {
    HeartRecord hearts = fullHearts();
    EXPECT_FALSE(hearts.gain(kMaximum, kStart));
    hearts.take(kMaximum, kStart);
    EXPECT_TRUE(hearts.gain(kMaximum, kStart + 10));
    EXPECT_EQ(hearts.count, kMaximum);
    EXPECT_TRUE(hearts.queue.empty());
    EXPECT_EQ(hearts.refilling, 0);
    EXPECT_EQ(hearts.countdown, 0.0);
}

TEST(Hearts, LongAbsenceGrantsEveryDueHeartUpToTheMaximum) {
    HeartRecord hearts = fullHearts();
    for (int loss = 0; loss < kMaximum; ++loss) {
        hearts.take(kMaximum, kStart);
    }
    // 100000 seconds covers all five refills, so the count stops at the maximum and nothing is
    // left running.
    EXPECT_FALSE(hearts.refresh(kMaximum, kStart + 100000));
    EXPECT_EQ(hearts.count, kMaximum);
    EXPECT_TRUE(hearts.queue.empty());
}

// Values from a damaged or hand-edited file must neither overflow nor hang.
TEST(Hearts, ExtremeStoredValuesStayBounded) {
    HeartRecord hearts;
    hearts.count = INT32_MIN + 1;
    hearts.refillSeconds = INT64_MAX;
    hearts.queue.assign(100000, INT64_MAX - 5);
    EXPECT_TRUE(hearts.refresh(kMaximum, kStart));
    hearts.refillSeconds = -1;
    // With a negative refill time every queued entry is due. Each entry adds one heart, because
    // the count stays far below the maximum.
    hearts.refresh(kMaximum, INT64_MAX);
    EXPECT_TRUE(hearts.queue.empty());
    EXPECT_EQ(hearts.count, INT32_MIN + 1 + 100000);
}

TEST(Hearts, ProfileUsesItsHealthItemAndThePlatformClock) {
    auto headless = std::make_unique<TAV::platform::HeadlessPlatform>();
    TAV::platform::HeadlessPlatform* clock = headless.get();
    TAV::platform::install(std::move(headless));
    clock->setWallClock(kStart);

    game::GG_PLAYER profile;
    profile.setCount("health", 3);
    profile.hearts.count = 3;
    profile.hearts.refillSeconds = 600;
    EXPECT_TRUE(profile.TakeHeart());
    EXPECT_EQ(profile.hearts.queue.front(), kStart);
    clock->setWallClock(kStart + 599);
    EXPECT_TRUE(profile.RefreshHearts());
    // The single refill started at kStart ends exactly 600 seconds later and brings the count back
    // to 3, the "health" maximum.
    clock->setWallClock(kStart + 600);
    EXPECT_FALSE(profile.RefreshHearts());
    EXPECT_EQ(profile.hearts.count, 3);
    EXPECT_FALSE(profile.GainHeart());
}

}  // namespace
}  // namespace TAV::testing
