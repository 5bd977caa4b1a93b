// TC_HIT_AREA: the pointer-test shape of an interactive control, a circle
// about its transform's world position or a rectangle in its transform's
// frame. Points on the edge are outside.
#pragma once

#include "engine/runtime/ts_transform.h"

namespace TAV {

enum HitShape : int { kHitNone = 0, kHitCircle = 1, kHitRectangle = 2 };

class TC_HIT_AREA {
public:
    TC_HIT_AREA() = default;
    TC_HIT_AREA(int shape, float firstSize, float secondSize, const TS_TRANSFORM* followed);

    void setCircle(float radius);
    void setRectangle(float width, float height);
    // Screen pixels.
    bool contains(float x, float y) const;

    int shape = kHitNone;
    float firstSize = 0.0f;                   // radius, or rectangle width
    float secondSize = 0.0f;                  // rectangle height
    const TS_TRANSFORM* transform = nullptr;  // not owned

private:
    bool circleContains(const TS_TRANSFORM& world, float x, float y) const;
    bool rectangleContains(const TS_TRANSFORM& world, float x, float y) const;
};

// A screen point in the drawable's own pixel frame (the frame its pivot and
// quad are given in): position, rotation and scale undone.
TS_VECTOR2 toLocalFrame(const TS_TRANSFORM& world, float x, float y);

}  // namespace TAV
