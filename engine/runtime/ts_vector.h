// TS_VECTOR2 and TS_VECTOR3: float vectors in pixels (angles in radians).
#pragma once

namespace TAV {

struct TS_VECTOR2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct TS_VECTOR3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

}  // namespace TAV
