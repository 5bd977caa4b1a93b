// Frames and modes on the recording device: begin/end results, the lost
// device's path back, statistics per frame, and the fullscreen camera.
#include <gtest/gtest.h>

#include "engine/render/render_camera.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/render/recording_fixture.h"

namespace TAV::testing {
namespace {

using Frames = RecordingDeviceTest;

TEST_F(Frames, ClearColourStartsOpaqueGrey) {
    EXPECT_EQ(device_->clearColor(), kDefaultClearColor);
    EXPECT_EQ(kDefaultClearColor, TS_COLOR{0xFF444444u});
}

// The fixture has already begun a frame. A second begin returns -1 and leaves that frame open.
TEST_F(Frames, BeginInsideAFrameIsRefused) {
    EXPECT_EQ(device_->beginFrame(), -1);
    EXPECT_TRUE(device_->inFrame());
}

// The first end closes the fixture's frame, returns 0 and counts one presented frame. The second
// end has nothing to close.
TEST_F(Frames, EndWithoutAFrameIsRefused) {
    EXPECT_EQ(device_->endFrame(), 0);
    EXPECT_EQ(device_->endFrame(), -1);
    EXPECT_EQ(device_->framesPresented(), 1);
}

// Statistics describe a single frame: they keep their values after endFrame and return to zero at
// the next beginFrame.
TEST_F(Frames, StatisticsStartAtZeroEachFrame) {
    drawQuad(device_->defaultTexture(), kSpriteState);
    device_->endFrame();
    EXPECT_EQ(device_->statistics().flushes, 1);
    ASSERT_EQ(device_->beginFrame(), 1);
    EXPECT_EQ(device_->statistics().drawCalls, 0);
    EXPECT_EQ(device_->statistics().flushes, 0);
    EXPECT_EQ(device_->statistics().stateChanges, 0);
}

TEST(FramesWithoutInit, CannotBegin) {
    TC_RENDER_RECORDING device;
    EXPECT_EQ(device.beginFrame(), -1);
}

// A near plane of 0 and a near plane beyond the far plane are both refused. After a failed init,
// frames still cannot begin.
TEST(FramesWithoutInit, InitRefusesPlanesThatMakeNoProjection) {
    TC_RENDER_RECORDING device;
    EXPECT_EQ(device.init(nullptr, 0.0f, kFarPlaneDerived), -1);
    EXPECT_EQ(device.init(nullptr, 10.0f, 5.0f), -1);
    EXPECT_EQ(device.beginFrame(), -1);
}

// This serves as the onDeviceReset hook. It counts calls through the int passed as its context
// pointer and returns 1.
int countResets(void* counter) {
    ++*static_cast<int*>(counter);
    return 1;
}

// The fixture's frame is ended first. While the device is lost, begin returns -1 and the hook is
// not called. Once the device is restorable, begin resets it, calls the hook once and opens no
// frame, so the next begin returns 1. The global hook is cleared at the end because it points at a
// local.
TEST_F(Frames, LostDeviceSkipsFramesThenResetsOnce) {
    int resets = 0;
    TC_CALLBACK hook{&resets, "count resets", &countResets};
    onDeviceReset = &hook;
    device_->endFrame();
    device_->simulateDeviceLost();
    EXPECT_EQ(device_->beginFrame(), -1);
    EXPECT_EQ(device_->beginFrame(), -1);
    device_->simulateDeviceRestorable();
    EXPECT_EQ(device_->beginFrame(), kFrameDeviceReset);
    EXPECT_FALSE(device_->inFrame());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(device_->beginFrame(), 1);
    onDeviceReset = nullptr;
}

// Asking again for the fixture's 1024 x 768 windowed mode changes nothing, so no reset happens.
// 800 x 600 causes one reset and resizes the back buffer.
TEST_F(Frames, SetModeResetsOnlyWhenSomethingChanged) {
    int resets = 0;
    TC_CALLBACK hook{&resets, "count resets", &countResets};
    onDeviceReset = &hook;
    device_->setMode(1024, 768, false, false);
    EXPECT_EQ(resets, 0);
    device_->setMode(800, 600, false, false);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(device_->backBufferSize(), (TS_POINT{800, 600}));
    onDeviceReset = nullptr;
}

// When the fourth argument is true, the back buffer takes the desktop size. The scene centre of
// 512 maps to 240 + 512 * 1080 / 768 = 240 + 720 = 960, the middle of the desktop.
TEST_F(Frames, FullscreenOnAWiderDesktopIsScaledHorizontallyAndCentred) {
    platform_->setDesktopSize({1920, 1080});
    device_->setMode(1024, 768, true, true);
    EXPECT_EQ(device_->backBufferSize(), (TS_POINT{1920, 1080}));
    const TS_POINT desktop{1920, 1080};
    const auto pixelOf = [&](TS_VECTOR3 point) {
        return clipToViewportPixel(transformToClip(device_->camera(true), point), desktop);
    };
    // 1024 x 768 grows by 1080 / 768 to 1440 x 1080, with 240-pixel bars.
    EXPECT_NEAR(pixelOf({0, 0, 0}).x, 240.0f, 1e-2f);
    EXPECT_NEAR(pixelOf({1024, 768, 0}).x, 1680.0f, 1e-2f);
    EXPECT_NEAR(pixelOf({1024, 768, 0}).y, 1080.0f, 1e-2f);
    EXPECT_NEAR(pixelOf({512, 384, 0}).x, 960.0f, 1e-2f);
}

// When the fourth argument is false, the back buffer stays 1024 x 768, and the far corner of the
// scene lands on pixel 1024.
TEST_F(Frames, FullscreenWithoutDesktopResolutionKeepsItsSize) {
    device_->setMode(1024, 768, true, false);
    EXPECT_EQ(device_->backBufferSize(), (TS_POINT{1024, 768}));
    const TS_VECTOR2 corner = clipToViewportPixel(transformToClip(device_->camera(false), {1024, 768, 0}), {1024, 768});
    EXPECT_NEAR(corner.x, 1024.0f, 1e-2f);
}

}  // namespace
}  // namespace TAV::testing
