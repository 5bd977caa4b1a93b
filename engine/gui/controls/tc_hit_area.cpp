// Hit tests of TC_HIT_AREA. Both shapes start with a cheap square test that
// can only refuse points the exact test would refuse too.
#include "engine/gui/controls/tc_hit_area.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/geometry.h"

namespace TAV {

namespace {

// The farthest a point of [0, length] lies from `anchor` along one axis.
float reachAlong(float anchor, float length) {
    return std::max(std::fabs(anchor), std::fabs(length - anchor));
}

}  // namespace

TC_HIT_AREA::TC_HIT_AREA(int areaShape, float first, float second, const TS_TRANSFORM* followed)
    : shape(areaShape), firstSize(first), secondSize(second), transform(followed) {}

void TC_HIT_AREA::setCircle(float radius) {
    shape = kHitCircle;
    firstSize = radius;
    secondSize = 0.0f;
}

void TC_HIT_AREA::setRectangle(float width, float height) {
    shape = kHitRectangle;
    firstSize = width;
    secondSize = height;
}

bool TC_HIT_AREA::contains(float x, float y) const {
    if (transform == nullptr) {
        return false;
    }
    const TS_TRANSFORM world = transform->world();
    if (shape == kHitCircle) {
        return circleContains(world, x, y);
    }
    if (shape == kHitRectangle) {
        return rectangleContains(world, x, y);
    }
    return false;
}

bool TC_HIT_AREA::circleContains(const TS_TRANSFORM& world, float x, float y) const {
    const float dx = x - world.position.x;
    const float dy = y - world.position.y;
    if (std::fabs(dx) >= firstSize || std::fabs(dy) >= firstSize) {
        return false;
    }
    return dx * dx + dy * dy < firstSize * firstSize;
}

bool TC_HIT_AREA::rectangleContains(const TS_TRANSFORM& world, float x, float y) const {
    const float scaledWidth = firstSize * world.scale.x;
    const float scaledHeight = secondSize * world.scale.y;
    // Every point of the rectangle lies within this distance of the pivot,
    // wherever the pivot is and however the area is turned.
    const float reachX = reachAlong(world.pivot.x * world.scale.x, scaledWidth);
    const float reachY = reachAlong(world.pivot.y * world.scale.y, scaledHeight);
    const float reach = std::hypot(reachX, reachY);
    if (std::fabs(x - world.position.x) > reach || std::fabs(y - world.position.y) > reach) {
        return false;
    }
    const TS_VECTOR2 local = toLocalFrame(world, x, y);
    const float localX = local.x * world.scale.x;
    const float localY = local.y * world.scale.y;
    return 0.0f < localX && localX < scaledWidth && 0.0f < localY && localY < scaledHeight;
}

TS_VECTOR2 toLocalFrame(const TS_TRANSFORM& world, float x, float y) {
    float dx = x - world.position.x;
    float dy = y - world.position.y;
    rotatePoint(dx, dy, 0.0f, 0.0f, -world.rotation.z);
    const float scaleX = world.scale.x != 0.0f ? world.scale.x : 1.0f;
    const float scaleY = world.scale.y != 0.0f ? world.scale.y : 1.0f;
    return {dx / scaleX + world.pivot.x, dy / scaleY + world.pivot.y};
}

}  // namespace TAV
