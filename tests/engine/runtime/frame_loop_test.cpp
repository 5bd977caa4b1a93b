// Pacing of the update and draw steps on the virtual clock, the frame step,
// and how clearing the running flag ends the loop.
#include <gtest/gtest.h>

#include "engine/render/tc_render.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_timer.h"
#include "tests/engine/runtime/engine_fixture.h"

namespace TAV::testing {
namespace {

constexpr int kFrameStepNotRunning = -109;

class FrameLoop : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(startEngine(), 1);
        tcGAME->running = true;
    }

    // One frame step after the virtual clock moved by the given time.
    void stepAfter(uint32_t milliseconds) {
        platform_->advanceClock(milliseconds);
        callCallback(onFrameStep);
    }
};

TEST_F(FrameLoop, DefaultLimitsRunUpdatesBackToBackAndPaceDraws) {
    // updateRateLimit 0, drawRateLimit 60: 30 frames of 4 ms are 0.12 s of
    // game time, enough for 7 draws (7/60 <= 0.12 < 8/60).
    for (int frame = 0; frame < 30; ++frame) {
        stepAfter(4);
    }
    EXPECT_EQ(counts_.updates, 30);
    EXPECT_EQ(counts_.draws, 7);
    EXPECT_EQ(platform_->ticks(), 120u) << "an unlimited update rate must never sleep";
}

TEST_F(FrameLoop, UpdateLimitSleepsAndCapsUpdatesPerSecond) {
    tcGAME->updateRateLimit = 60;
    while (platform_->ticks() < 2000) {
        callCallback(onFrameStep);  // only the pacing sleeps move the clock
    }
    EXPECT_GE(tcGAME->updatesPerSecond, 55);
    EXPECT_LE(tcGAME->updatesPerSecond, 60);
    EXPECT_NEAR(counts_.updates, 120, 6);
}

TEST_F(FrameLoop, StallAdvancesGameTimeByOneMaximumStep) {
    tcGAME->updateRateLimit = 60;
    tcGAME->drawRateLimit = 60;
    tcFRAME_TIMER->setMaximumStep(1.0f / 30.0f);
    stepAfter(20);
    const float totalBefore = tcFRAME_TIMER->total();
    stepAfter(2000);
    EXPECT_FLOAT_EQ(frameDelta, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(tcFRAME_TIMER->total() - totalBefore, 1.0f / 30.0f);
}

TEST_F(FrameLoop, PacedDrawsSeeTheClocksTimeOnce) {
    // The game does its work in its draws, stepping by frameDelta: over two
    // seconds of clock, the draws must see two seconds of game time, not
    // the same step again after every update that only slept.
    tcGAME->updateRateLimit = 60;
    tcGAME->drawRateLimit = 60;
    while (platform_->ticks() < 2000) {
        callCallback(onFrameStep);
    }
    EXPECT_NEAR(counts_.drawnGameTime, 2.0f, 0.05f);
    EXPECT_NEAR(counts_.draws, 120, 6);
}

TEST_F(FrameLoop, DrawsSkipWithoutSleeping) {
    tcGAME->drawRateLimit = 60;
    stepAfter(1);  // 1 ms of game time: no draw is due yet
    EXPECT_EQ(counts_.updates, 1);
    EXPECT_EQ(counts_.draws, 0);
    EXPECT_EQ(platform_->ticks(), 1u);
}

TEST_F(FrameLoop, FrameStepDoesNothingWhenNotRunning) {
    tcGAME->running = false;
    EXPECT_EQ(callCallback(onFrameStep), kFrameStepNotRunning);
    EXPECT_EQ(counts_.updates, 0);
}

TEST_F(FrameLoop, FrameStepStopsBeforeDrawingWhenAnUpdateEndsTheGame) {
    counts_.clearRunningAtUpdate = 1;
    platform_->advanceClock(50);
    EXPECT_EQ(callCallback(onFrameStep), kFrameStepNotRunning);
    EXPECT_EQ(counts_.updates, 1);
    EXPECT_EQ(counts_.draws, 0);
}

class RunLoop : public EngineFixture {
protected:
    // This game's pacing, run for `seconds` of the virtual clock.
    void runPacedFor(uint32_t seconds) {
        ASSERT_EQ(startEngine(), 1);
        tcGAME->updateRateLimit = 60;
        tcGAME->drawRateLimit = 60;
        tcFRAME_TIMER->setMaximumStep(1.0f / 30.0f);
        counts_.clearRunningAtTicks = platform_->ticks() + seconds * 1000;
        TC_GAME_SERVICE_ONE::run();
    }
};

TEST_F(RunLoop, AStillScreenIsPresentedOnceAndTheLoopRests) {
    runPacedFor(10);
    EXPECT_EQ(tcRENDER->presentedFrames(), 1);
    // Paced without rest, 10 s are 600 frames; resting, about one per rest.
    EXPECT_LT(counts_.draws, 150);
    EXPECT_NEAR(counts_.drawnGameTime, 10.0f, 0.2f) << "game time keeps pace with the clock while resting";
}

TEST_F(RunLoop, AChangingScreenIsPresentedEveryPacedFrame) {
    counts_.changeEveryDraw = true;
    runPacedFor(10);
    EXPECT_NEAR(counts_.draws, 600, 12);
    EXPECT_EQ(tcRENDER->presentedFrames(), counts_.draws);
}

TEST_F(RunLoop, InputKeepsTheLoopAwake) {
    counts_.moveMouseEveryUpdate = true;
    runPacedFor(10);
    EXPECT_NEAR(counts_.draws, 600, 12);
    EXPECT_EQ(tcRENDER->presentedFrames(), 1) << "the pointer moved, the picture did not";
}

TEST_F(RunLoop, AnExposedWindowIsPresentedAgain) {
    counts_.exposeAtUpdate = 100;
    runPacedFor(10);
    EXPECT_EQ(tcRENDER->presentedFrames(), 2);
}

TEST_F(RunLoop, ClearingRunningInAnUpdateEndsTheLoopWithoutThatDraw) {
    ASSERT_EQ(startEngine(), 1);
    tcGAME->drawRateLimit = 0;  // every iteration that reaches its draw step draws
    counts_.clearRunningAtUpdate = 3;
    TC_GAME_SERVICE_ONE::run();

    EXPECT_EQ(counts_.updates, 3);
    EXPECT_EQ(counts_.draws, 2);
    EXPECT_EQ(counts_.loopEnds, 1);
    EXPECT_FALSE(tcGAME->running);
    EXPECT_EQ(callCallback(onFrameStep), kFrameStepNotRunning) << "frame step after the loop ended";
}

TEST_F(RunLoop, CloseRequestFromThePumpEndsTheLoop) {
    ASSERT_EQ(startEngine(), 1);
    TC_CALLBACK* const engineDefault = onClose;
    onClose = createCallback([](void*) {
        tcGAME->running = false;
        return 1;
    });
    platform_->advanceClock(20);
    platform_->injectCloseRequest();
    TC_GAME_SERVICE_ONE::run();
    delete onClose;
    onClose = engineDefault;

    EXPECT_EQ(counts_.updates, 1) << "the close request is pumped after the first update";
    EXPECT_EQ(counts_.draws, 0);
    EXPECT_EQ(counts_.loopEnds, 1);
}

}  // namespace
}  // namespace TAV::testing
