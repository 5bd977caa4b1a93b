// Geometry and interpolation helpers shared by bots, effects, controls and
// the transform: point-in-rectangle, rotation about a centre, lerps, Bézier
// curves and the damped oscillation of bouncing scales.
#pragma once

#include "engine/runtime/ts_point.h"
#include "engine/runtime/ts_vector.h"

namespace TAV {

// Strictly inside: points on an edge are outside.
constexpr bool isPointInRect(TS_POINT point, int left, int top, int right, int bottom) {
    return left < point.x && point.x < right && top < point.y && point.y < bottom;
}

// Rotates (x, y) about (centerX, centerY) by angle radians, in place. An
// angle of exactly 0 leaves the point bit-for-bit untouched.
void rotatePoint(float& x, float& y, float centerX, float centerY, float angle);

// Unclamped; t = 0 gives exactly a and t = 1 exactly b.
float lerp(float a, float b, float t);

// Clamped: t <= 0 gives from, t >= 1 gives to.
TS_VECTOR3 lerp(const TS_VECTOR3& from, const TS_VECTOR3& to, float t);

// t = 0 and t = 1 give the end points exactly.
TS_VECTOR3 bezierQuadratic(const TS_VECTOR3& p0, const TS_VECTOR3& p1, const TS_VECTOR3& p2, float t);
TS_VECTOR3 bezierCubic(const TS_VECTOR3& p0, const TS_VECTOR3& p1, const TS_VECTOR3& p2, const TS_VECTOR3& p3, float t);

// amplitude · sin(2π · frequency · t) / e^(2π · t · decay). Where the
// divisor falls below 0.001 (growing rather than decaying motion) the value
// is taken as infinite, signed like the sine; 0 when the sine is 0.
float dampedOscillation(float t, float frequency, float amplitude, float decay);

}  // namespace TAV
