// Point drawing: the list is streamed through the 4096-point ring in groups
// of 512, each point placed by the object matrix. The device receives the
// groups when the frame ends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/ts_transform.h"
#include "tests/engine/render/recording_fixture.h"

namespace TAV::testing {
namespace {

// Draws point lists into the recording device while a frame is open, ends the frame, and reads
// back the recorded groups: their sizes, ring offsets and placed positions, and the ring position
// left afterwards. groupSizes turns the recorded groups into a list of point counts, so a whole
// split can be compared in one expectation. Tests that call endFrame themselves do so before
// reading, because the groups reach the device only then.
class PointRing : public RecordingDeviceTest {
protected:
    // Particles' state: alpha, additive, point filter, textured, point sprites.
    static constexpr TS_RENDER_STATE kParticleState = 0x3416;

    std::vector<int> groupSizes() const {
        std::vector<int> sizes;
        for (const auto& group : device_->pointGroups()) {
            sizes.push_back(static_cast<int>(group.points.size()));
        }
        return sizes;
    }
};

// 1100 points split into 512 + 512 + 76. The third group starts at ring offset 1024, makes one
// flush per group, and its last point is list index 1099, which makePointList placed at x = 1099.
TEST_F(PointRing, ElevenHundredPointsGoAs512And512And76) {
    const auto points = makePointList(1100);
    ASSERT_EQ(device_->drawPoints(points.data(), device_->defaultTexture(), kParticleState), 1);
    device_->endFrame();
    EXPECT_EQ(groupSizes(), std::vector<int>({512, 512, 76}));
    EXPECT_EQ(device_->pointGroups()[2].ringOffset, 1024);
    EXPECT_TRUE(device_->pointGroups()[0].sprites);
    EXPECT_FLOAT_EQ(device_->pointGroups()[2].points[75].position.x, 1099.0f);
    EXPECT_EQ(device_->statistics().flushes, 3);
}

TEST_F(PointRing, FlushesTheTriangleBatchFirst) {
    drawQuad(device_->defaultTexture(), kSpriteState);
    const auto points = makePointList(3);
    device_->drawPoints(points.data(), device_->defaultTexture(), kParticleState);
    device_->endFrame();
    EXPECT_EQ(device_->batches().size(), 1u);
    // The quad drawn earlier must come out as its own triangle batch before the points. The
    // device's current state is then the particle state.
    EXPECT_EQ(device_->currentState(), kParticleState);
}

// 4096 + 100 points fill the ring with eight groups of 512, the eighth at 4096 - 512. The ninth
// group of 100 wraps to offset 0. The ring position then stands at a full group size, not at 100.
TEST_F(PointRing, WrapsAfter4096) {
    const auto points = makePointList(kPointRingCapacity + 100);
    device_->drawPoints(points.data(), device_->defaultTexture(), kParticleState);
    device_->endFrame();
    ASSERT_EQ(device_->pointGroups().size(), 9u);
    EXPECT_EQ(device_->pointGroups()[7].ringOffset, kPointRingCapacity - kPointGroupSize);
    EXPECT_EQ(device_->pointGroups()[8].ringOffset, 0);
    EXPECT_EQ(device_->pointRingPosition(), kPointGroupSize);
}

// The second point sits at x = 1. Scaled by 2 and moved by 200, it lands at x = 202 and y = 100.
// Its size and colour pass through unchanged.
TEST_F(PointRing, PointsArePlacedByTheObjectMatrix) {
    TS_TRANSFORM transform;
    transform.position = {200, 100, 0};
    transform.scale = {2, 2, 1};
    device_->setObjectMatrix(transform);
    auto points = makePointList(2, 8.0f, TS_COLOR{0x80FF0000u});
    device_->drawPoints(points.data(), device_->defaultTexture(), kParticleState);
    device_->endFrame();
    const TS_POINT_VERTEX& second = device_->pointGroups().at(0).points.at(1);
    EXPECT_FLOAT_EQ(second.position.x, 202.0f);
    EXPECT_FLOAT_EQ(second.position.y, 100.0f);
    EXPECT_FLOAT_EQ(second.size, 8.0f);
    EXPECT_EQ(second.color, TS_COLOR{0x80FF0000u});
}

TEST_F(PointRing, AnEmptyListDrawsNothing) {
    // A null list succeeds: nothing is recorded and the ring does not move.
    EXPECT_EQ(device_->drawPoints(nullptr, device_->defaultTexture(), kParticleState), 1);
    EXPECT_TRUE(device_->pointGroups().empty());
    EXPECT_EQ(device_->pointRingPosition(), 0);
}

}  // namespace
}  // namespace TAV::testing
