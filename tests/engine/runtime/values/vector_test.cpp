// Vector arithmetic: normalise's contract, the angle's quadrant rules and the
// products that the particles and bots build on.
#include "engine/runtime/ts_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

namespace TAV::testing {
namespace {

static_assert(std::is_trivially_copyable_v<TS_VECTOR2> && sizeof(TS_VECTOR2) == 2 * sizeof(float));
static_assert(std::is_trivially_copyable_v<TS_VECTOR3> && sizeof(TS_VECTOR3) == 3 * sizeof(float));

TEST(Vector, NormaliseZeroReturnsZeroAndLeavesVector) {
    TS_VECTOR2 flat;
    EXPECT_EQ(flat.normalise(), 0.0f);
    EXPECT_EQ(flat, (TS_VECTOR2{0.0f, 0.0f}));
    TS_VECTOR3 space;
    EXPECT_EQ(space.normalise(), 0.0f);
    EXPECT_EQ(space, (TS_VECTOR3{}));
}

TEST(Vector, NormaliseReturnsOldLengthAndMakesUnitVector) {
    TS_VECTOR2 flat{3.0f, -4.0f};
    EXPECT_FLOAT_EQ(flat.normalise(), 5.0f);
    EXPECT_FLOAT_EQ(flat.x, 0.6f);
    EXPECT_FLOAT_EQ(flat.y, -0.8f);
    TS_VECTOR3 space{2.0f, 3.0f, 6.0f};
    EXPECT_FLOAT_EQ(space.normalise(), 7.0f);
    EXPECT_FLOAT_EQ(space.length(), 1.0f);
}

TEST(Vector, ArithmeticIntoResultAndInPlace) {
    TS_VECTOR3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ((v + TS_VECTOR3{1.0f, 1.0f, 1.0f} - TS_VECTOR3{0.0f, 0.0f, 4.0f}), (TS_VECTOR3{2.0f, 3.0f, 0.0f}));
    EXPECT_EQ(v * 2.0f / 4.0f, (TS_VECTOR3{0.5f, 1.0f, 1.5f}));
    v *= -1.0f;
    EXPECT_EQ(absolute(v), (TS_VECTOR3{1.0f, 2.0f, 3.0f}));
    v.clear();
    EXPECT_EQ(v, (TS_VECTOR3{}));
    EXPECT_FLOAT_EQ(distance(TS_VECTOR2{1.0f, 1.0f}, TS_VECTOR2{4.0f, 5.0f}), 5.0f);
}

TEST(Vector, CrossDotAndPerpendicular) {
    const TS_VECTOR3 a{1.0f, 2.0f, 3.0f};
    const TS_VECTOR3 b{4.0f, 5.0f, 6.0f};
    EXPECT_EQ(cross(a, b), (TS_VECTOR3{-3.0f, 6.0f, -3.0f}));
    EXPECT_EQ(cross(b, a), (TS_VECTOR3{3.0f, -6.0f, 3.0f}));
    EXPECT_EQ(dot(a, b), 32.0f);
    EXPECT_EQ(perpendicular(a), (TS_VECTOR3{-2.0f, 1.0f, 3.0f}));
}

struct AngleCase {
    const char* name;
    TS_VECTOR2 from;
    TS_VECTOR2 to;
    float expected;
};

class AngleFromTo : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleFromTo, FollowsTurnDirection) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(angleFromTo(c.from, c.to), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleFromTo,
                         ::testing::Values(AngleCase{"SameDirection", {1, 0}, {1, 0}, kTwoPi},
                                           AngleCase{"SameDirectionScaled", {2, 2}, {5, 5}, kTwoPi},
                                           AngleCase{"QuarterCounterClockwise", {1, 0}, {0, 1}, kPi / 2.0f},
                                           AngleCase{"QuarterClockwise", {0, 1}, {1, 0}, 3.0f * kPi / 2.0f},
                                           AngleCase{"Opposite", {1, 0}, {-1, 0}, kPi},
                                           AngleCase{"EighthTurn", {1, 0}, {1, 1}, kQuarterPi},
                                           AngleCase{"ZeroFrom", {0, 0}, {1, 0}, kTwoPi},
                                           AngleCase{"ZeroTo", {0, 1}, {0, 0}, kTwoPi}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Parallel vectors whose cosine rounds past 1 must still give a number.
TEST(AngleFromToRounding, NearlyParallelVectorsAreNotNaN) {
    for (int i = 1; i < 200; ++i) {
        const TS_VECTOR2 a{0.1f * i, 0.3f * i};
        const TS_VECTOR2 b{0.7f * i, 2.1f * i};
        const float angle = angleFromTo(a, b);
        ASSERT_FALSE(std::isnan(angle)) << i;
        EXPECT_GT(angle, 0.0f);
        EXPECT_LE(angle, kTwoPi);
    }
}

}  // namespace
}  // namespace TAV::testing
