// Interpolation and rotation arithmetic in single precision, as the drawing
// code consumes it.
#include "engine/runtime/geometry.h"

#include <cmath>
#include <limits>

namespace TAV {
namespace {

// The limit under which dampedOscillation stops dividing by the damping factor.
constexpr float kSmallestDivisor = 0.001f;

}  // namespace

// The zero shortcut matters because subtracting and re-adding the centre can change the float's
// bits even when the cosine is 1 and the sine is 0.
void rotatePoint(float& x, float& y, float centerX, float centerY, float angle) {
    if (angle == 0.0f) {
        return;
    }
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const float dx = x - centerX;
    const float dy = y - centerY;
    // With y pointing up this turns counter-clockwise; on a y-down screen it turns clockwise. For
    // example, (1, 0) about the origin by π/2 becomes about (0, 1).
    x = dx * cosine - dy * sine + centerX;
    y = dy * cosine + dx * sine + centerY;
}

// The shortcuts guard the end points, because `a + (b - a) * 1` can miss b by rounding.
float lerp(float a, float b, float t) {
    if (t == 0.0f)
        return a;
    if (t == 1.0f)
        return b;
    return a + (b - a) * t;
}

TS_VECTOR3 lerp(const TS_VECTOR3& from, const TS_VECTOR3& to, float t) {
    if (t <= 0.0f)
        return from;
    if (t >= 1.0f)
        return to;
    return from + (to - from) * t;
}

// These are the Bernstein weights; at t = 0.5 they are 0.25, 0.5 and 0.25.
TS_VECTOR3 bezierQuadratic(const TS_VECTOR3& p0, const TS_VECTOR3& p1, const TS_VECTOR3& p2, float t) {
    if (t == 0.0f)
        return p0;
    if (t == 1.0f)
        return p2;
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

TS_VECTOR3 bezierCubic(const TS_VECTOR3& p0, const TS_VECTOR3& p1, const TS_VECTOR3& p2, const TS_VECTOR3& p3,
                       float t) {
    if (t == 0.0f)
        return p0;
    if (t == 1.0f)
        return p3;
    const float u = 1.0f - t;
    // At t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8.
    return p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u) + p3 * (t * t * t);
}

// With a negative decay the factor shrinks as t grows. For example, t = 1 and decay = -2 give
// about e^-12.6 ≈ 3.5e-6, which is below the limit, so the result becomes an infinity with the
// sign of the wave.
float dampedOscillation(float t, float frequency, float amplitude, float decay) {
    const float wave = amplitude * std::sin(kTwoPi * frequency * t);
    const float damping = std::exp(kTwoPi * t * decay);
    if (std::fabs(damping) >= kSmallestDivisor) {
        return wave / damping;
    }
    if (wave == 0.0f) {
        return 0.0f;
    }
    return std::copysign(std::numeric_limits<float>::infinity(), wave);
}

}  // namespace TAV
