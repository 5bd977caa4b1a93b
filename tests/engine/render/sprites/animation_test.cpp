// G_ANIMATION: the stepping rules at both ends (loop, ping-pong, reverese),
// the frame rate and start delay, mirrored frames, the frame grid and the
// refusal of grids and frame counts that would divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <pugixml.hpp>

#include "engine/render/g_animation.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/render/sprites/sprite_fixture.h"

namespace TAV::testing {
namespace {

// Builds G_ANIMATION objects on a one-row grid of kFrames cells and steps them by setting the
// global frameDelta before each update(). Which frame is shown is read back from the quad's
// texture coordinates. update() returns 1 when the frame stepped and 0 otherwise. TearDown zeroes
// frameDelta because it is global and would carry into later tests. The description tests use
// SpriteWorld's repository to give the animation a texture.
constexpr int kFrames = 4;

class AnimationTest : public SpriteWorld {
protected:
    void TearDown() override {
        frameDelta = 0.0f;
        SpriteWorld::TearDown();
    }

    // The frame the quad shows, read back from its texture coordinates
    // (one row of kFrames cells).
    static int shownFrame(const G_ANIMATION& animation) {
        // The minimum of the first two u values is the left edge even when flip swaps them. For
        // example, frame 2 has a left edge of 0.5, and lround(0.5 * 4) = 2.
        const float left = std::min(animation.vertices()[0].u, animation.vertices()[1].u);
        return static_cast<int>(std::lround(left * kFrames));
    }
};

TEST_F(AnimationTest, StepsFollowTheEndRules) {
    struct Case {
        const char* name;
        bool loop, pingPong, reverese;
        std::vector<int> shown;  // frames shown by successive steps
        bool playingAfter;
    };
    // With reverese true the steps run 0 upwards, and with it false they start from frame 3
    // downwards. Ping-pong turns at each end without showing the end frame twice. The once
    // variants stop after one pass, or one bounce for ping-pong, and then report not playing.
    const Case cases[] = {
        {"loop", true, false, true, {0, 1, 2, 3, 0, 1, 2}, true},
        {"loop ping-pong", true, true, true, {0, 1, 2, 3, 2, 1, 0, 1, 2}, true},
        {"once", false, false, true, {0, 1, 2, 3}, false},
        {"ping-pong once", false, true, true, {0, 1, 2, 3, 2, 1, 0}, false},
        {"loop backwards", true, false, false, {3, 2, 1, 0, 3, 2}, true},
        {"once backwards", false, false, false, {3, 2, 1, 0}, false},
        {"ping-pong once backwards", false, true, false, {3, 2, 1, 0, 1, 2, 3}, false},
        {"loop ping-pong backwards", true, true, false, {3, 2, 1, 0, 1, 2, 3, 2}, true},
    };
    frameDelta = 0.05f;
    for (const Case& c : cases) {
        G_ANIMATION animation;
        animation.setGrid(kFrames, 1);
        animation.setFrameCount(kFrames);
        animation.setFramesPerSecond(100.0f);  // above the update rate: one step per update
        animation.setLoop(c.loop);
        animation.setPingPong(c.pingPong);
        animation.setReverese(c.reverese);
        animation.play();
        std::vector<int> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            ASSERT_EQ(animation.update(), 1) << c.name << ", step " << i;
            shown.push_back(shownFrame(animation));
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(animation.playing(), c.playingAfter) << c.name;
        if (!c.playingAfter) {
            // After a one-shot animation stops, update() returns 0 and the frame stays where it
            // is.
            EXPECT_EQ(animation.update(), 0) << c.name << ": a stopped animation stays";
        }
    }
}

TEST_F(AnimationTest, FrameRateBelowTheUpdateRateStepsEveryFewUpdates) {
    G_ANIMATION animation;
    animation.setGrid(kFrames, 1);
    animation.setFrameCount(kFrames);
    animation.setFramesPerSecond(10.0f);
    animation.play();
    frameDelta = 0.05f;
    // Elapsed 0.5 and 1.0 do not exceed one frame; 1.5 does.
    std::vector<int> results;
    std::vector<int> shown;
    for (int i = 0; i < 9; ++i) {
        results.push_back(animation.update());
        if (results.back() == 1) {
            shown.push_back(shownFrame(animation));
        }
    }
    EXPECT_EQ(results, (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
}

TEST_F(AnimationTest, DelayShowsTheStartFrameAtOnceAndStepsAfterIt) {
    G_ANIMATION animation;
    animation.setGrid(kFrames, 1);
    animation.setFrameCount(kFrames);
    animation.setFramesPerSecond(100.0f);
    animation.showFrame(2);
    // play resets the shown frame to the start, so showFrame(2) is dropped at once. The 0.5 s
    // delay lets the first 0.25 s update pass without a step. The second update steps, and a zero
    // delta then steps nothing, even at 100 frames per second.
    animation.play(0.5f);
    EXPECT_EQ(shownFrame(animation), 0);
    frameDelta = 0.25f;
    EXPECT_EQ(animation.update(), 0);
    EXPECT_EQ(animation.update(), 1);
    frameDelta = 0.0f;
    EXPECT_EQ(animation.update(), 0) << "no time, no step";
}

TEST_F(AnimationTest, FlipMirrorsTheFrame) {
    G_ANIMATION animation;
    animation.setGrid(kFrames, 1);
    animation.setFrameCount(kFrames);
    animation.setFlip(true);
    // Frame 0 spans u 0..0.25. Flip gives vertices 0 and 3 the right-hand u and vertices 1 and 2
    // the left-hand u.
    animation.showFrame(0);
    EXPECT_FLOAT_EQ(animation.vertices()[0].u, 0.25f);
    EXPECT_FLOAT_EQ(animation.vertices()[1].u, 0.0f);
    EXPECT_FLOAT_EQ(animation.vertices()[2].u, 0.0f);
    EXPECT_FLOAT_EQ(animation.vertices()[3].u, 0.25f);
}

TEST_F(AnimationTest, DescriptionGridSizesTheFramesFromTheTexture) {
    // A 256x128 texture with a 4x2 grid gives 64x64 cells. Frame 5 is column 5 % 4 = 1, row 1, so
    // u runs 0.25..0.5 and v runs 0.5..1.
    writePng("grid.png", 256, 128, 0xFFFFFFFFu);
    loadRepository("");
    pugi::xml_document document;
    // loop="0" reads as false, ping_pong="yes" as true and flip="f" as false. reverese is not
    // given, so it keeps its default of true.
    ASSERT_TRUE(document.load_string(R"(<A><FILE>grid.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT>
        <ANIMATION grid="4 2" frames="8" fps="12" loop="0" ping_pong="yes" flip="f"/></A>)"));
    G_ANIMATION animation(document.document_element());
    EXPECT_FALSE(animation.loop());
    EXPECT_TRUE(animation.pingPong());
    EXPECT_FALSE(animation.flip());
    EXPECT_TRUE(animation.reverese()) << "absent attributes keep their default";
    EXPECT_EQ(animation.frameCount(), 8);
    EXPECT_EQ(animation.framesPerSecond(), 12.0f);
    EXPECT_EQ(animation.renderState() & (RenderState::kWrapU | RenderState::kWrapV),
              RenderState::kWrapU | RenderState::kWrapV);

    ASSERT_EQ(animation.bindTexture(), 1);
    EXPECT_EQ(animation.width(), 64.0f);
    EXPECT_EQ(animation.height(), 64.0f);
    animation.showFrame(5);
    EXPECT_FLOAT_EQ(animation.vertices()[0].u, 0.25f);
    EXPECT_FLOAT_EQ(animation.vertices()[2].u, 0.5f);
    EXPECT_FLOAT_EQ(animation.vertices()[0].v, 0.5f);
    EXPECT_FLOAT_EQ(animation.vertices()[2].v, 1.0f);
    // Frame 13 of 8 wraps to 13 - 8 = 5.
    animation.showFrame(13);
    EXPECT_EQ(animation.currentFrame(), 5) << "frame numbers wrap";
}

TEST_F(AnimationTest, ZeroFramesOrCellsAreRefusedWithAnError) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<A><ANIMATION grid="0 2" frames="0"/></A>)"));
    // A zero grid column and a zero frame count are replaced by 1, giving a 1x1 grid with one
    // frame, and an error is reported.
    G_ANIMATION animation(document.document_element());
    EXPECT_EQ(animation.frameCount(), 1);
    EXPECT_EQ(animation.grid(), (TS_POINT{1, 1}));
    EXPECT_TRUE(lastError.startsWith("Animation: ")) << lastError;
    animation.play();
    frameDelta = 1.0f;
    animation.setFramesPerSecond(5.0f);
    // With a single frame, one full second at 5 frames per second still steps, and stays on frame
    // 0 without dividing by zero.
    EXPECT_EQ(animation.update(), 1);
    EXPECT_EQ(animation.currentFrame(), 0);
}

}  // namespace
}  // namespace TAV::testing
