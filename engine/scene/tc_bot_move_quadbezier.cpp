// The quadratic Bézier move.
#include "engine/scene/tc_bot_move_quadbezier.h"

#include "engine/runtime/geometry.h"

namespace TAV {

TC_BOT_MOVE_QUADBEZIER::TC_BOT_MOVE_QUADBEZIER(TS_TRANSFORM* target, const TS_VECTOR3& control, const TS_VECTOR3& end,
                                               float time, float speed, float delay)
    : BezierMoveBot("bot_move_quadbezier", target, end, time, speed, delay), control_(control) {
    // Started only once the control point is stored.
    beginUnlessDelayed();
}

// The curve leaves start at t 0 and reaches end() at t 1, bent toward control_.
TS_VECTOR3 TC_BOT_MOVE_QUADBEZIER::curvePoint(const TS_VECTOR3& start, float t) const {
    return bezierQuadratic(start, control_, end(), t);
}

}  // namespace TAV
