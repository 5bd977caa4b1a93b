// The cubic Bézier move.
#include "engine/scene/tc_bot_move_cubebezier.h"

#include "engine/runtime/geometry.h"

namespace TAV {

TC_BOT_MOVE_CUBEBEZIER::TC_BOT_MOVE_CUBEBEZIER(TS_TRANSFORM* target, const TS_VECTOR3& control1,
                                               const TS_VECTOR3& control2, const TS_VECTOR3& end, float time,
                                               float speed, float delay)
    : BezierMoveBot("bot_move_cubebezier", target, end, time, speed, delay), control1_(control1), control2_(control2) {
    // Started only once both control points are stored, as the curve reads them.
    beginUnlessDelayed();
}

// The start is passed in rather than kept here; the curve runs from it at t 0 to end() at t 1,
// pulled toward both control points.
TS_VECTOR3 TC_BOT_MOVE_CUBEBEZIER::curvePoint(const TS_VECTOR3& start, float t) const {
    return bezierCubic(start, control1_, control2_, end(), t);
}

}  // namespace TAV
