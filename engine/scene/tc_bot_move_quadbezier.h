// TC_BOT_MOVE_QUADBEZIER: moves a transform along a quadratic Bézier curve
// from where it is when the bot starts, through a control point, to an end
// point (the shared rules are in BezierMoveBot).
#pragma once

#include "engine/scene/bezier_move_bot.h"

namespace TAV {

class TC_BOT_MOVE_QUADBEZIER : public BezierMoveBot {
public:
    TC_BOT_MOVE_QUADBEZIER(TS_TRANSFORM* target, const TS_VECTOR3& control, const TS_VECTOR3& end, float time,
                           float speed, float delay);

protected:
    TS_VECTOR3 curvePoint(const TS_VECTOR3& start, float t) const override;

private:
    TS_VECTOR3 control_;
};

}  // namespace TAV
