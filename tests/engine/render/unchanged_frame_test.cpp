// Frames that change nothing: a frame equal to the one on screen is neither
// drawn nor presented, and anything that changes the picture (or may have
// lost it) presents again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/render/recording_fixture.h"

namespace TAV::testing {
namespace {

class UnchangedFrames : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        texture_ = device_->createTexture(8, 8);
        ASSERT_NE(texture_, nullptr);
    }

    // The still picture every case starts from: one textured quad.
    void drawStillPicture(float x = 0.0f) { ASSERT_EQ(drawQuad(texture_, kSpriteState, x), 1); }

    void endAndBegin() {
        ASSERT_EQ(device_->endFrame(), 0);
        ASSERT_EQ(device_->beginFrame(), 1);
    }

    TC_TEXTURE* texture_ = nullptr;
};

TEST_F(UnchangedFrames, TwoEqualFramesPresentOnce) {
    drawStillPicture();
    endAndBegin();
    drawStillPicture();
    device_->endFrame();
    EXPECT_EQ(device_->framesPresented(), 1);
    EXPECT_EQ(device_->unchangedFrames(), 1);
    ASSERT_EQ(device_->batches().size(), 1u) << "the device still holds the picture on screen";
    EXPECT_EQ(device_->statistics().drawCalls, 1) << "the skipped frame still counts what it drew";
}

// What the second frame draws.
enum class SecondFrame { Same, Moved, OtherState, Untextured, Nothing };

struct Change {
    std::string name;
    // Runs after the first frame ended, before the second begins.
    std::function<void(TC_RENDER_RECORDING&, TC_TEXTURE*)> between;
    SecondFrame second = SecondFrame::Same;
};

void noChange(TC_RENDER_RECORDING&, TC_TEXTURE*) {}

class PictureChange : public UnchangedFrames, public ::testing::WithParamInterface<Change> {
protected:
    void drawSecondFrame(SecondFrame second) {
        switch (second) {
            case SecondFrame::Same:
                drawStillPicture();
                break;
            case SecondFrame::Moved:
                drawStillPicture(1.0f);
                break;
            case SecondFrame::OtherState:
                ASSERT_EQ(drawQuad(texture_, kSpriteState | RenderState::kAdditive), 1);
                break;
            case SecondFrame::Untextured:
                ASSERT_EQ(drawQuad(nullptr, kSpriteState & ~RenderState::kTextured), 1);
                break;
            case SecondFrame::Nothing:
                break;
        }
    }
};

TEST_P(PictureChange, PresentsAgain) {
    drawStillPicture();
    ASSERT_EQ(device_->endFrame(), 0);
    GetParam().between(*device_, texture_);
    ASSERT_EQ(device_->beginFrame(), 1);
    drawSecondFrame(GetParam().second);
    device_->endFrame();
    EXPECT_EQ(device_->framesPresented(), 2);
    EXPECT_EQ(device_->unchangedFrames(), 0);
}

const std::vector<Change> kChanges = {
    {"AVertexMoved", noChange, SecondFrame::Moved},
    {"TheStateChanged", noChange, SecondFrame::OtherState},
    {"TheQuadLostItsTexture", noChange, SecondFrame::Untextured},
    {"NothingWasDrawn", noChange, SecondFrame::Nothing},
    {"TheTexturesPixelsWereReplaced",
     [](TC_RENDER_RECORDING& device, TC_TEXTURE* texture) {
         const std::vector<TS_COLOR> red(64, TS_COLOR{0xFFFF0000u});
         ASSERT_EQ(device.uploadTexture(texture, red), 1);
     }},
    {"TheClearColourChanged",
     [](TC_RENDER_RECORDING& device, TC_TEXTURE*) { device.setClearColor(TS_COLOR{0xFF000000u}); }},
    {"TheWindowWasExposed", [](TC_RENDER_RECORDING& device, TC_TEXTURE*) { device.forceNextPresent(); }},
    {"TheModeChanged", [](TC_RENDER_RECORDING& device, TC_TEXTURE*) { device.setMode(800, 600, false, false); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, PictureChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& change) { return change.param.name; });

TEST_F(UnchangedFrames, AnUnchangedFrameAfterAChangedOneIsSkippedAgain) {
    drawStillPicture();
    endAndBegin();
    drawStillPicture(1.0f);
    endAndBegin();
    drawStillPicture(1.0f);
    device_->endFrame();
    EXPECT_EQ(device_->framesPresented(), 2);
}

TEST_F(UnchangedFrames, ATextureReleasedMidFrameIsStillDrawnByThatFrame) {
    TC_TEXTURE* doomed = device_->createTexture(4, 4);
    ASSERT_EQ(drawQuad(doomed, kSpriteState), 1);
    ASSERT_EQ(device_->releaseTexture(doomed), 1);
    EXPECT_FALSE(device_->isRegistered(doomed));
    device_->endFrame();
    ASSERT_EQ(device_->batches().size(), 1u);
    EXPECT_EQ(device_->batches()[0].texture, doomed);
    ASSERT_EQ(device_->beginFrame(), 1) << "the device object is freed when the next frame begins";
}

}  // namespace
}  // namespace TAV::testing
