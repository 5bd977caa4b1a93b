// The frame timer with a virtual clock (step clamping, tick-count wrap) and
// the generator's range ends.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/runtime/tc_random.h"
#include "engine/runtime/tc_timer.h"

namespace TAV::testing {
namespace {

class FakeClockTimer : public ::testing::Test {
protected:
    uint32_t now = 1000;
    TC_TIMER timer{[this] { return now; }};
};

TEST_F(FakeClockTimer, MaximumStepClampsLongGap) {
    float output = -1.0f;
    timer.setOutput(&output);
    timer.setMaximumStep(1.0f / 30.0f);
    now += 2000;
    EXPECT_FLOAT_EQ(timer.tick(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(output, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(timer.total(), 1.0f / 30.0f);
    now += 20;
    EXPECT_FLOAT_EQ(timer.tick(), 0.02f);
    EXPECT_FLOAT_EQ(timer.total(), 1.0f / 30.0f + 0.02f);
}

TEST_F(FakeClockTimer, StepSurvivesTickCountWrap) {
    now = 0xFFFFFFF0u;
    timer.tick();
    now = 0x00000010u;
    EXPECT_FLOAT_EQ(timer.tick(), 0.032f);
    EXPECT_DOUBLE_EQ(timer.currentSeconds(), 0.016);
}

TEST_F(FakeClockTimer, NoMaximumKeepsWholeGap) {
    now += 2000;
    EXPECT_FLOAT_EQ(timer.tick(), 2.0f);
}

TEST(Random, IntWithEqualBoundsDoesNotAdvance) {
    TC_RANDOM random(12345);
    EXPECT_EQ(random.nextInt(7, 7), 7);
    EXPECT_EQ(random.state(), 12345u);
    const int drawn = random.nextInt(0, 10);
    EXPECT_NE(random.state(), 12345u);
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 10);
}

TEST(Random, FollowsTheLinearCongruence) {
    TC_RANDOM random(0);
    random.nextInt(0, 2);
    EXPECT_EQ(random.state(), 1013904223u);
    random.nextInt(0, 2);
    EXPECT_EQ(random.state(), 1013904223u * 1664525u + 1013904223u);
}

// The seed whose next state has all sixteen top bits set: the multiplier is
// odd, so it has an inverse modulo 2^32 (Newton's iteration doubles the
// correct bits each step).
uint32_t seedBefore(uint32_t wantedState) {
    constexpr uint32_t kMultiplier = 1664525u;
    uint32_t inverse = kMultiplier;
    for (int i = 0; i < 5; ++i) {
        inverse *= 2u - kMultiplier * inverse;
    }
    return (wantedState - 1013904223u) * inverse;
}

TEST(Random, FloatReachesBothEnds) {
    TC_RANDOM top(seedBefore(0xFFFF0000u));
    EXPECT_EQ(top.nextFloat(0.0f, 1.0f), 1.0f);
    TC_RANDOM bottom(seedBefore(0x0000FFFFu));
    EXPECT_EQ(bottom.nextFloat(0.0f, 1.0f), 0.0f);
}

}  // namespace
}  // namespace TAV::testing
