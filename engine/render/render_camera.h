// The pixel camera: a perspective view of the plane z = 0 that maps the point
// (x, y, 0) onto pixel (x, y) of a width x height screen, origin top left,
// y downwards. Positive z comes towards the viewer and is drawn larger.
#pragma once

#include <numbers>

#include "engine/render/ts_matrix.h"
#include "engine/runtime/ts_point.h"
#include "engine/runtime/ts_vector.h"

namespace TAV {

inline constexpr float kCameraFieldOfView = std::numbers::pi_v<float> / 4.0f;
inline constexpr float kDefaultNearPlane = 0.1f;

// How far the eye stands in front of the screen plane so that the plane fills
// exactly `height` pixels of the vertical field of view.
float cameraDistance(int height);

// The far plane a far-plane setting of 0 stands for: twice the eye distance.
float derivedFarPlane(int height);

// View and projection in one matrix, from world pixels to clip coordinates.
TS_MATRIX4 pixelCameraMatrix(int width, int height, float nearPlane, float farPlane);

// When a width x height picture is shown on a display of another shape, the
// scale that keeps its proportions (bars in the clear colour fill the rest):
// (1, 1) for equal ratios, else one axis shrinks.
TS_VECTOR2 aspectCorrectionScale(TS_POINT display, int width, int height);

// Where a clip-space position lands in a viewport, in pixels from its top left.
TS_VECTOR2 clipToViewportPixel(const TS_VECTOR4& clip, TS_POINT viewport);

}  // namespace TAV
