// The vector operations that need the math library.
#include "engine/runtime/ts_vector.h"

#include <algorithm>
#include <cmath>

namespace TAV {

float TS_VECTOR2::length() const {
    return std::sqrt(x * x + y * y);
}

float TS_VECTOR2::normalise() {
    const float oldLength = length();
    if (oldLength != 0.0f) {
        *this /= oldLength;
    }
    return oldLength;
}

float TS_VECTOR3::length() const {
    return std::sqrt(x * x + y * y + z * z);
}

float TS_VECTOR3::normalise() {
    const float oldLength = length();
    if (oldLength != 0.0f) {
        *this /= oldLength;
    }
    return oldLength;
}

float distance(TS_VECTOR2 a, TS_VECTOR2 b) {
    return (b - a).length();
}

float distance(const TS_VECTOR3& a, const TS_VECTOR3& b) {
    return (b - a).length();
}

TS_VECTOR2 absolute(TS_VECTOR2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

TS_VECTOR3 absolute(const TS_VECTOR3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float angleFromTo(TS_VECTOR2 a, TS_VECTOR2 b) {
    const float lengths = a.length() * b.length();
    if (lengths == 0.0f) {
        return kTwoPi;
    }
    // Rounding can push the cosine of (anti)parallel vectors just past ±1,
    // where arccos has no value.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    const float theta = std::acos(cosine);
    // A rounding crumb of cross product on parallel vectors must not turn the
    // same-direction answer 2π into 0, which lies outside (0, 2π].
    const float turn = b.y * a.x - b.x * a.y;
    return (turn > 0.0f && theta > 0.0f) ? theta : kTwoPi - theta;
}

}  // namespace TAV
