// World transforms: the order of scale, offset and rotation by the parent,
// the three skip flags, and whole parent chains.
#include "engine/runtime/ts_transform.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace TAV::testing {
namespace {

static_assert(std::is_trivially_copyable_v<TS_TRANSFORM>);

void expectNear(const TS_VECTOR3& actual, const TS_VECTOR3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A parent at (100, 50), scaled 2 x 3 and turned a quarter; a child at
// (10, 0) with its own scale and rotation.
class WorldTransform : public ::testing::Test {
protected:
    void SetUp() override {
        parent.position = {100.0f, 50.0f, 7.0f};
        parent.scale = {2.0f, 3.0f, 4.0f};
        parent.rotation = {0.0f, 0.0f, kPi / 2.0f};
        child.position = {10.0f, 5.0f, 1.0f};
        child.scale = {0.5f, 0.5f, 1.0f};
        child.rotation = {0.1f, 0.2f, 0.3f};
        child.pivot = {8.0f, 8.0f, 0.0f};
        child.parent = &parent;
    }

    TS_TRANSFORM parent;
    TS_TRANSFORM child;
};

TEST_F(WorldTransform, ScalesThenOffsetsThenRotatesAboutParent) {
    const TS_TRANSFORM world = child.world();
    // Scaled (20, 15), offset (120, 65), turned a quarter about (100, 50).
    expectNear(world.position, {85.0f, 70.0f, 1.0f});
    expectNear(world.scale, {1.0f, 1.5f, 4.0f});
    expectNear(world.rotation, {0.1f, 0.2f, 0.3f + kPi / 2.0f});
    expectNear(world.pivot, child.pivot);
    EXPECT_EQ(world.parent, nullptr);
}

TEST_F(WorldTransform, SkipFlagsLeaveOutTheirStep) {
    const TS_TRANSFORM noPosition = child.world(true, false, false);
    expectNear(noPosition.position, {135.0f, -30.0f, 1.0f});  // (20, 15) turned about (100, 50)
    const TS_TRANSFORM noRotation = child.world(false, true, false);
    expectNear(noRotation.position, {120.0f, 65.0f, 1.0f});
    expectNear(noRotation.rotation, child.rotation);
    const TS_TRANSFORM noScale = child.world(false, false, true);
    expectNear(noScale.position, {95.0f, 60.0f, 1.0f});  // (110, 55) turned about (100, 50)
    expectNear(noScale.scale, child.scale);
}

TEST_F(WorldTransform, GrandparentComposesRecursively) {
    TS_TRANSFORM root;
    root.position = {1000.0f, 0.0f, 0.0f};
    root.scale = {10.0f, 10.0f, 1.0f};
    parent.parent = &root;
    const TS_TRANSFORM world = child.world();
    // Parent's world: position (2000, 500), scale (20, 30). Child scaled to
    // (200, 150), offset to (2200, 650), turned about (2000, 500).
    expectNear(world.position, {1850.0f, 700.0f, 1.0f});
    expectNear(world.scale, {10.0f, 15.0f, 4.0f});
}

TEST_F(WorldTransform, NoParentGivesCopyAndParentIsUntouched) {
    const TS_TRANSFORM before = parent;
    const TS_TRANSFORM world = parent.world();
    expectNear(world.position, parent.position);
    expectNear(world.scale, parent.scale);
    child.world();
    expectNear(parent.position, before.position);
    expectNear(parent.scale, before.scale);
}

TEST(Transform, DefaultAndPositionHelpers) {
    TS_TRANSFORM transform;
    expectNear(transform.scale, {1.0f, 1.0f, 1.0f});
    expectNear(transform.position, {});
    EXPECT_EQ(transform.parent, nullptr);
    transform.setPosition(3.0f, 4.0f);
    transform.offsetPosition(-1.0f, 2.0f);
    EXPECT_EQ(transform.getPosition(), (TS_VECTOR2{2.0f, 6.0f}));
}

}  // namespace
}  // namespace TAV::testing
