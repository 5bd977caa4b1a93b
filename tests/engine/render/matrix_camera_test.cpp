// The renderer's own matrix code: the object matrix's order of operations and
// the pixel camera's 1:1 mapping, depth and aspect correction.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/render_camera.h"
#include "engine/render/ts_matrix.h"

namespace TAV::testing {
namespace {

// Checks the renderer's matrix functions without a device. objectMatrix, built from pivot,
// rotation, scale and position, is applied with transformPoint. pixelCameraMatrix followed by
// transformToClip and clipToViewportPixel must return each screen-plane point to its own pixel at
// several resolutions, put positive z nearer and inside the depth range, and aspectCorrectionScale
// must shrink one axis when the display's shape differs from 1024x768.
constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
constexpr float kTolerance = 1e-3f;

struct ObjectMatrixCase {
    const char* name;
    TS_VECTOR3 pivot;
    TS_VECTOR3 rotation;
    TS_VECTOR3 scale;
    TS_VECTOR3 position;
    TS_VECTOR3 input;
    TS_VECTOR3 expected;
};

class ObjectMatrix : public ::testing::TestWithParam<ObjectMatrixCase> {};

TEST_P(ObjectMatrix, PlacesVertex) {
    const ObjectMatrixCase& c = GetParam();
    const TS_VECTOR3 placed = transformPoint(objectMatrix(c.pivot, c.rotation, c.scale, c.position), c.input);
    EXPECT_NEAR(placed.x, c.expected.x, kTolerance);
    EXPECT_NEAR(placed.y, c.expected.y, kTolerance);
    EXPECT_NEAR(placed.z, c.expected.z, kTolerance);
}

constexpr TS_VECTOR3 kOne{1, 1, 1};

// ScaleAboutPivot: (20, 10) minus the pivot (10, 10) is (10, 0), and scaling by 2 gives (20, 0) at
// position zero. ScaleBeforeRotate: (1, 0) scaled to (2, 0) then turned 90 degrees gives (0, 2),
// where rotating first would give (0, 1). XBeforeY: (0, 1, 0) goes to (0, 0, 1) about x, then to
// (1, 0, 0) about y.
INSTANTIATE_TEST_SUITE_P(
    Transforms, ObjectMatrix,
    ::testing::Values(
        ObjectMatrixCase{"Identity", {}, {}, kOne, {}, {3, 4, 0}, {3, 4, 0}},
        ObjectMatrixCase{"Position", {}, {}, kOne, {100, 50, 0}, {0, 0, 0}, {100, 50, 0}},
        ObjectMatrixCase{"PivotLandsOnPosition", {10, 5, 0}, {}, kOne, {100, 50, 0}, {10, 5, 0}, {100, 50, 0}},
        ObjectMatrixCase{"ScaleAboutPivot", {10, 10, 0}, {}, {2, 2, 1}, {}, {20, 10, 0}, {20, 0, 0}},
        ObjectMatrixCase{"PivotZIgnored", {0, 0, 5}, {}, kOne, {}, {0, 0, 0}, {0, 0, 0}},
        ObjectMatrixCase{"RotateZTurnsXTowardsY", {}, {0, 0, kHalfPi}, kOne, {}, {1, 0, 0}, {0, 1, 0}},
        ObjectMatrixCase{"ScaleBeforeRotate", {}, {0, 0, kHalfPi}, {2, 1, 1}, {}, {1, 0, 0}, {0, 2, 0}},
        ObjectMatrixCase{"RotateBeforeTranslate", {}, {0, 0, kHalfPi}, kOne, {10, 0, 0}, {1, 0, 0}, {10, 1, 0}},
        ObjectMatrixCase{"RotateX", {}, {kHalfPi, 0, 0}, kOne, {}, {0, 1, 0}, {0, 0, 1}},
        ObjectMatrixCase{"RotateY", {}, {0, kHalfPi, 0}, kOne, {}, {0, 0, 1}, {1, 0, 0}},
        ObjectMatrixCase{"XBeforeY", {}, {kHalfPi, kHalfPi, 0}, kOne, {}, {0, 1, 0}, {1, 0, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct ScreenCase {
    int width;
    int height;
};

class PixelCamera : public ::testing::TestWithParam<ScreenCase> {};

// Runs the whole path from a screen-plane point to a viewport pixel: camera matrix, clip space,
// perspective divide, viewport.
TS_VECTOR2 pixelOf(const TS_MATRIX4& camera, TS_VECTOR3 point, TS_POINT viewport) {
    return clipToViewportPixel(transformToClip(camera, point), viewport);
}

TEST_P(PixelCamera, ScreenPlaneMapsOneToOne) {
    const auto [width, height] = GetParam();
    const TS_MATRIX4 camera = pixelCameraMatrix(width, height, kDefaultNearPlane, 0.0f);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The points include the far corners (w, h) and (w, 0), one past the last pixel. The centre
    // gives fractional pixels at the odd 333x211 size, so a rounding or half-pixel error would
    // show.
    for (const TS_VECTOR3 point : {TS_VECTOR3{0, 0, 0}, TS_VECTOR3{w, h, 0}, TS_VECTOR3{w, 0, 0}, TS_VECTOR3{17, 33, 0},
                                   TS_VECTOR3{w / 2, h / 2, 0}}) {
        const TS_VECTOR2 pixel = pixelOf(camera, point, {width, height});
        EXPECT_NEAR(pixel.x, point.x, kTolerance) << point.x << "," << point.y;
        EXPECT_NEAR(pixel.y, point.y, kTolerance) << point.x << "," << point.y;
    }
}

TEST_P(PixelCamera, PositiveZIsNearerAndLarger) {
    const auto [width, height] = GetParam();
    const TS_MATRIX4 camera = pixelCameraMatrix(width, height, kDefaultNearPlane, 0.0f);
    const float centreX = width / 2.0f;
    // Measures how far a point 100 pixels right of centre lands from the centre at depth z.
    // Perspective should push a nearer point, z = 100, out beyond 100 and pull a farther one
    // inside it.
    const auto offsetAt = [&](float z) {
        return pixelOf(camera, {centreX + 100.0f, height / 2.0f, z}, {width, height}).x - centreX;
    };
    EXPECT_GT(offsetAt(100.0f), 100.0f);
    EXPECT_LT(offsetAt(-100.0f), 100.0f);
    const auto depthAt = [&](float z) {
        const TS_VECTOR4 clip = transformToClip(camera, {centreX, height / 2.0f, z});
        return clip.z / clip.w;
    };
    // Normalised depth is clip z divided by clip w. The nearer point must have the smaller depth,
    // and the screen plane z = 0 must stay inside (-1, 1), or it would be clipped.
    EXPECT_LT(depthAt(100.0f), depthAt(0.0f));
    EXPECT_GT(depthAt(0.0f), -1.0f);
    EXPECT_LT(depthAt(0.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PixelCamera,
                         ::testing::Values(ScreenCase{1024, 768}, ScreenCase{800, 600}, ScreenCase{333, 211}));

struct AspectCase {
    TS_POINT display;
    float expectedX;
    float expectedY;
};

class AspectCorrection : public ::testing::TestWithParam<AspectCase> {};

TEST_P(AspectCorrection, KeepsProportions) {
    const AspectCase& c = GetParam();
    const TS_VECTOR2 scale = aspectCorrectionScale(c.display, 1024, 768);
    EXPECT_FLOAT_EQ(scale.x, c.expectedX);
    EXPECT_FLOAT_EQ(scale.y, c.expectedY);
}

// 1920x1080 has a ratio of 1.778, wider than 1.333, so x is scaled by 1.333 / 1.778 = 0.75.
// 1024x1024 has a ratio of 1, narrower, so y is scaled by 1 / 1.333 = 0.75. 2048x1536 has the same
// ratio as 1024x768 and is not corrected.
INSTANTIATE_TEST_SUITE_P(Displays, AspectCorrection,
                         ::testing::Values(AspectCase{{1920, 1080}, 0.75f, 1.0f}, AspectCase{{1024, 768}, 1.0f, 1.0f},
                                           AspectCase{{2048, 1536}, 1.0f, 1.0f},
                                           AspectCase{{1024, 1024}, 1.0f, 0.75f}));

}  // namespace
}  // namespace TAV::testing
