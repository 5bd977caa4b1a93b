// The finish window's stars: earned ones pulse one after another, then a
// one-second wait ends the effect; unearned ones show the empty half.
#include <gtest/gtest.h>

#include "engine/runtime/hooks.h"
#include "game/shell/screens/finish_pause/finish_rules.h"
#include "game/shell/screens/finish_pause/finish_star_effect.h"

namespace game::testing {
namespace {

// One 60 fps frame. SetUp puts this into TAV::frameDelta, so update() is driven by it.
constexpr float kFrame = 1.0f / 60.0f;
// Frame indices of the star picture: 0 is the empty half, 1 the earned half.
constexpr int kEmptyHalf = 0;
constexpr int kEarnedHalf = 1;

class FinishStars : public ::testing::Test {
protected:
    void SetUp() override {
        // frameDelta is global. It is saved here and restored in TearDown so other tests see their
        // own value.
        savedDelta_ = TAV::frameDelta;
        TAV::frameDelta = kFrame;
        // A 0.5 s pulse keeps the expected durations short; the checks allow 0.1 s either way.
        effect.pulse.time = 0.5f;
        effect.setPicture(TAV::G_SPRITE(std::string("data/share/image/gui finish_star.png")));
    }
    void TearDown() override { TAV::frameDelta = savedDelta_; }

    // Frames until `done` holds, at most `limit` seconds of them; the frames used.
    template <typename Condition>
    int runUntil(Condition done, float limit) {
        int frames = 0;
        // The time limit stops the loop when the condition never holds. Frames times kFrame gives
        // seconds.
        while (!done() && frames * kFrame < limit) {
            effect.update();
            ++frames;
        }
        return frames;
    }

    FinishStarEffect effect;

private:
    float savedDelta_ = 0.0f;
};

TEST_F(FinishStars, OneErrorPulsesTwoStarsInTurnThenWaitsASecond) {
    // earnedStars(1) is 2, and the first star is shown at once, before any update.
    effect.start(earnedStars(1), {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(effect.shownCount(), 1);
    const int firstPulse = runUntil([&] { return effect.shownCount() == 2; }, 5.0f);
    EXPECT_NEAR(firstPulse * kFrame, effect.pulse.time, 0.1f);
    // Counted from the second star appearing: its pulse and then kStarEffectEndWait must pass
    // before ended().
    const int untilEnd = runUntil([&] { return effect.ended(); }, 5.0f);
    EXPECT_NEAR(untilEnd * kFrame, effect.pulse.time + kStarEffectEndWait, 0.1f);
    EXPECT_EQ(effect.shownCount(), 2);
    EXPECT_EQ(effect.frameOf(0), kEarnedHalf);
    EXPECT_EQ(effect.frameOf(1), kEarnedHalf);
    EXPECT_EQ(effect.frameOf(2), kEmptyHalf);
}

TEST_F(FinishStars, NoEarnedStarOnlyWaitsAndStartingAgainResets) {
    // With no earned star, nothing is ever shown; only the closing wait runs.
    effect.start(0, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(effect.shownCount(), 0);
    runUntil([&] { return effect.ended(); }, 5.0f);
    EXPECT_TRUE(effect.ended());
    // Starting again clears ended() and shows one star at once. The third star now gets the earned
    // half.
    effect.start(kMaximumStars, {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(effect.ended());
    EXPECT_EQ(effect.shownCount(), 1);
    EXPECT_EQ(effect.frameOf(2), kEarnedHalf);
}

TEST_F(FinishStars, StoppingHaltsThePulses) {
    effect.start(kMaximumStars, {0.0f, 0.0f, 0.0f});
    // When stopped before any update, three seconds of frames show no star and never reach the
    // end.
    effect.stop();
    runUntil([] { return false; }, 3.0f);
    EXPECT_EQ(effect.shownCount(), 0);
    EXPECT_FALSE(effect.ended());
}

}  // namespace
}  // namespace game::testing
