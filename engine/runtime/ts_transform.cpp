// World composition of transforms. The parent chain is walked recursively;
// chains are a few levels deep (window, control, mesh).
#include "engine/runtime/ts_transform.h"

#include "engine/runtime/geometry.h"

namespace TAV {

TS_TRANSFORM TS_TRANSFORM::world(bool skipPosition, bool skipRotation, bool skipScale) const {
    TS_TRANSFORM result = *this;
    result.parent = nullptr;
    if (parent == nullptr) {
        return result;
    }
    const TS_TRANSFORM parentWorld = parent->world();
    if (!skipScale) {
        result.scale.x *= parentWorld.scale.x;
        result.scale.y *= parentWorld.scale.y;
        result.scale.z *= parentWorld.scale.z;
        result.position.x *= parentWorld.scale.x;
        result.position.y *= parentWorld.scale.y;
    }
    if (!skipPosition) {
        result.position.x += parentWorld.position.x;
        result.position.y += parentWorld.position.y;
    }
    if (skipRotation) {
        return result;
    }
    rotatePoint(result.position.x, result.position.y, parentWorld.position.x, parentWorld.position.y,
                parentWorld.rotation.z);
    result.rotation += parentWorld.rotation;
    return result;
}

}  // namespace TAV
