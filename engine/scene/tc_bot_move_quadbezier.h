// TC_BOT_MOVE_QUADBEZIER: moves a transform along a quadratic Bézier curve
// from where it is when the bot starts, through a control point, to an end
// point, landing exactly on it. Each frame adds the curve's step to the
// current position, so other motions of the same target add up.
#pragma once

#include "engine/runtime/ts_transform.h"
#include "engine/scene/engine_bot.h"

namespace TAV {

class TC_BOT_MOVE_QUADBEZIER : public EngineBot {
public:
    TC_BOT_MOVE_QUADBEZIER(TS_TRANSFORM* target, const TS_VECTOR3& control, const TS_VECTOR3& end,
                           float time, float speed, float delay);

protected:
    int update() override;
    void begin() override;

private:
    TS_TRANSFORM* target_;
    TS_VECTOR3 start_;
    TS_VECTOR3 control_;
    TS_VECTOR3 end_;
    float givenTime_;
    float speed_;
    float time_ = kDefaultBotTime;
    float remaining_ = 0.0f;
    float curveTime_ = 0.0f;
};

}  // namespace TAV
