// The end-of-level sweep: its duration, the finale of every filled cell
// started once as the line passes, and the callback at its end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_callback.h"
#include "tests/game/puzzle/play_fixture.h"

namespace game::testing {
namespace {

int countFinish(void* argument) {
    ++*static_cast<int*>(argument);
    return 1;
}

class Sweep : public PlayWorld {
protected:
    // Runs the sweep to its end; the number of frames it took.
    int runSweep(float speed) {
        finished = 0;
        const TAV::TC_CALLBACK onFinished{&finished, "sweep finished", countFinish};
        duration = process.StartSweep(speed, &onFinished);
        int frames = 0;
        while (finished == 0 && frames < kFrameLimit) {
            process.Update();
            ++frames;
        }
        return frames;
    }

    static constexpr int kFrameLimit = 10000;
    TAV::G_ANIMATION finale;
    int finished = 0;
    float duration = 0.0f;
};

TEST_F(Sweep, LightsEveryFilledCellOnceAndEndsWithItsCallback) {
    ASSERT_TRUE(load({{"#..#", ".##.", "#..#"}}));
    finale.setFrameCount(2);
    finale.setFramesPerSecond(1.0f);
    finale.setLoop(false);
    process.SetFinaleTemplate(finale);
    // The game's speed at 60 frames a second: the line jumps farther than
    // a cell per frame on this small board.
    TAV::frameDelta = 1.0f / 60.0f;
    runSweep(420.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(process.sweepRunning());
    for (const GG_ELEMENT* cell : process.filledCells()) {
        EXPECT_EQ(cell->finaleStarted, 1) << RecordingHost::at(*cell);
    }
    for (const auto& cell : process.cells()) {
        EXPECT_TRUE(cell->IsFilled() || !cell->finaleAnim) << "only filled cells have a finale";
    }
    process.Update();
    EXPECT_FALSE(process.sweepRunning()) << "the update after the last bot ends the sweep";
}

TEST_F(Sweep, FrontTravelsFromTheTopLeftCorner) {
    ASSERT_TRUE(load({{"#..#", ".##.", "#..#"}}));
    process.SetFinaleTemplate(finale);
    process.StartSweep(20.0f, nullptr);
    // 1.5 seconds move each point by 30 pixels along the diagonal, 21 along
    // each axis: the line has passed the centres with x + y up to 42.
    for (int frame = 0; frame < 30; ++frame) {
        process.Update();
    }
    EXPECT_EQ(process.CellAt(0, 0)->finaleStarted, 1);
    EXPECT_EQ(process.CellAt(1, 1)->finaleStarted, 1);
    EXPECT_EQ(process.CellAt(2, 3)->finaleStarted, 0);
}

TEST_F(Sweep, LastsTheDiagonalOfTheLargerSideAtItsSpeed) {
    ASSERT_TRUE(load({BoardRows(10, std::string(20, '#'))}));
    runSweep(100.0f);
    // 20 cells of 10 pixels: the points travel 200 pixels along both axes.
    EXPECT_NEAR(duration, std::sqrt(2.0f * 200.0f * 200.0f) / 100.0f, 1e-4f);
    const float wide = duration;
    ASSERT_TRUE(load({BoardRows(20, std::string(20, '#'))}));
    runSweep(100.0f);
    EXPECT_FLOAT_EQ(duration, wide) << "a 20 x 10 board takes as long as a 20 x 20 one";
}

}  // namespace
}  // namespace game::testing
