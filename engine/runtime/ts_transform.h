// TS_TRANSFORM: the hierarchical placement of a drawable (pivot, rotation,
// scale, position, and an unowned link to the transform it is relative to).
#pragma once

#include "engine/runtime/ts_vector.h"

namespace TAV {

struct TS_TRANSFORM {
    TS_VECTOR3 pivot;     // own pixel point placed at position; scale and rotation centre
    TS_VECTOR3 rotation;  // radians about x, y, z; the screen uses z
    TS_VECTOR3 scale{1.0f, 1.0f, 1.0f};
    TS_VECTOR3 position;             // pixels; z is carried, not composed
    TS_TRANSFORM* parent = nullptr;  // not owned

    TS_VECTOR2 getPosition() const { return {position.x, position.y}; }
    void setPosition(float x, float y) {
        position.x = x;
        position.y = y;
    }
    void offsetPosition(float dx, float dy) {
        position.x += dx;
        position.y += dy;
    }

    // This transform composed with its parents, for drawing: the parent's
    // world scale scales this scale and position, its world position offsets
    // this position, and its world z rotation turns this position about the
    // parent's position. Parents are always composed in full; the flags only
    // leave out this level's use of them. The result has no parent.
    TS_TRANSFORM world(bool skipPosition = false, bool skipRotation = false, bool skipScale = false) const;
};

}  // namespace TAV
