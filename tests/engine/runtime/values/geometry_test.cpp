// Geometry and interpolation: strict rectangle edges, exact end points of the
// curves and the clamping differences between the float and vector lerps.
#include "engine/runtime/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TAV::testing {
namespace {

struct RectCase {
    TS_POINT point;
    bool inside;
};

class PointInRect : public ::testing::TestWithParam<RectCase> {};

TEST_P(PointInRect, EdgesAreOutside) {
    // The cases give x = 10 as outside and (9,9) as inside, so the last two arguments are the
    // right and bottom edges, not a width and height. All four edges count as outside.
    EXPECT_EQ(isPointInRect(GetParam().point, 5, 0, 10, 10), GetParam().inside)
        << GetParam().point.x << "," << GetParam().point.y;
}

INSTANTIATE_TEST_SUITE_P(Rect5_0_10_10, PointInRect,
                         ::testing::Values(RectCase{{5, 5}, false}, RectCase{{6, 5}, true}, RectCase{{10, 5}, false},
                                           RectCase{{9, 9}, true}, RectCase{{6, 0}, false}, RectCase{{6, 10}, false},
                                           RectCase{{4, 5}, false}, RectCase{{6, -1}, false}));

TEST(RotatePoint, QuarterTurnAboutCentre) {
    float x = 20.0f;
    float y = 10.0f;
    // The offset (10,0) from the centre (10,10), turned a quarter turn, becomes (0,10), which
    // gives the point (10,20).
    rotatePoint(x, y, 10.0f, 10.0f, kPi / 2.0f);
    EXPECT_NEAR(x, 10.0f, 1e-4f);
    EXPECT_NEAR(y, 20.0f, 1e-4f);
}

TEST(RotatePoint, ZeroAngleLeavesPointBitForBit) {
    float x = 0.1f;
    float y = 1e-30f;
    // A centre far away and a tiny y show that a zero angle must return the point untouched.
    // Moving to the centre and back would change 0.1 and lose 1e-30.
    rotatePoint(x, y, 123.456f, -7.0f, 0.0f);
    EXPECT_EQ(x, 0.1f);
    EXPECT_EQ(y, 1e-30f);
}

TEST(Lerp, FloatHitsEndsExactlyAndDoesNotClamp) {
    // a + (b - a) * 1 is 0 here, not b; the end must be exact.
    const float a = 1e8f;
    const float b = 0.1f;
    EXPECT_EQ(lerp(a, b, 0.0f), a);
    EXPECT_EQ(lerp(a, b, 1.0f), b);
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, 0.5f), 3.0f);
    // With t outside 0 to 1 the float lerp extrapolates: t = 2 gives 6 and t = -1 gives 0.
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, -1.0f), 0.0f);
}

TEST(Lerp, VectorClampsOutsideUnitRange) {
    const TS_VECTOR3 from{0.0f, 10.0f, 0.0f};
    const TS_VECTOR3 to{10.0f, 20.0f, -10.0f};
    // The vector lerp clamps t to the range 0 to 1, so -0.5 gives from and 1.5 gives to.
    EXPECT_EQ(lerp(from, to, -0.5f), from);
    EXPECT_EQ(lerp(from, to, 1.5f), to);
    EXPECT_EQ(lerp(from, to, 0.25f), (TS_VECTOR3{2.5f, 12.5f, -2.5f}));
}

TEST(Bezier, EndPointsExactAndMidpointsWeighted) {
    const TS_VECTOR3 p0{0.1f, 0.2f, 0.3f};
    const TS_VECTOR3 p1{10.0f, 40.0f, 0.0f};
    const TS_VECTOR3 p2{20.0f, 0.0f, 0.0f};
    const TS_VECTOR3 p3{1e7f, 3.3f, 0.7f};
    // The end points must come out exactly equal, even next to a control point as large as 1e7,
    // where the weighted sum would lose p0's small fractions.
    EXPECT_EQ(bezierQuadratic(p0, p1, p2, 0.0f), p0);
    EXPECT_EQ(bezierQuadratic(p0, p1, p2, 1.0f), p2);
    EXPECT_EQ(bezierCubic(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(bezierCubic(p0, p1, p2, p3, 1.0f), p3);

    // At t = 0.5 the quadratic weights are 1/4, 1/2 and 1/4: x = 0 + 5 + 5 = 10 and y = 0 + 20 + 0
    // = 20.
    const TS_VECTOR3 q = bezierQuadratic({0, 0, 0}, {10, 40, 0}, {20, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(q.x, 10.0f);
    EXPECT_FLOAT_EQ(q.y, 20.0f);
    // At t = 0.5 the cubic weights are 1/8, 3/8, 3/8 and 1/8: x = (24 + 8) / 8 = 4 and y = (24 +
    // 24) / 8 = 6.
    const TS_VECTOR3 c = bezierCubic({0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(c.x, 4.0f);
    EXPECT_FLOAT_EQ(c.y, 6.0f);
}

TEST(DampedOscillation, DecaysFromAmplitude) {
    EXPECT_FLOAT_EQ(dampedOscillation(0.0f, 2.0f, 0.5f, 1.0f), 0.0f);
    // A quarter period of frequency 1: the sine is 1, the damping e^(π/2 · decay).
    EXPECT_NEAR(dampedOscillation(0.25f, 1.0f, 0.5f, 1.0f), 0.5f / std::exp(kPi / 2.0f), 1e-6f);
    // A decay of 0 means no damping, so the result is the full amplitude, 0.5.
    EXPECT_NEAR(dampedOscillation(0.25f, 1.0f, 0.5f, 0.0f), 0.5f, 1e-6f);
}

TEST(DampedOscillation, VanishingDivisorGivesInfinityNotNaN) {
    // With decay -1 at t = 2.25 the divisor e^(-4.5π) is below 0.001 while
    // the sine is 1.
    EXPECT_TRUE(std::isinf(dampedOscillation(2.25f, 1.0f, 1.0f, -1.0f)));
    EXPECT_GT(dampedOscillation(2.25f, 1.0f, 1.0f, -1.0f), 0.0f);
    // At t = 2 the divisor e^(-4π) is also below 0.001, but a frequency of 0 makes the sine 0. The
    // result must then be 0, not the NaN that 0 times infinity would give.
    EXPECT_EQ(dampedOscillation(2.0f, 0.0f, 1.0f, -1.0f), 0.0f);
}

}  // namespace
}  // namespace TAV::testing
