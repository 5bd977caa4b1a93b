// TC_BOT_MOVE_CUBEBEZIER: moves a transform along a cubic Bézier curve from
// where it is when the bot starts, through two control points, to an end
// point (the shared rules are in BezierMoveBot).
#pragma once

#include "engine/scene/bezier_move_bot.h"

namespace TAV {

class TC_BOT_MOVE_CUBEBEZIER : public BezierMoveBot {
public:
    TC_BOT_MOVE_CUBEBEZIER(TS_TRANSFORM* target, const TS_VECTOR3& control1, const TS_VECTOR3& control2,
                           const TS_VECTOR3& end, float time, float speed, float delay);

protected:
    TS_VECTOR3 curvePoint(const TS_VECTOR3& start, float t) const override;

private:
    TS_VECTOR3 control1_;
    TS_VECTOR3 control2_;
};

}  // namespace TAV
