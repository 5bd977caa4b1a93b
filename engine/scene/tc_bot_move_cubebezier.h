// TC_BOT_MOVE_CUBEBEZIER: moves a transform along a cubic Bézier curve from
// where it is when the bot starts, through two control points, towards an
// end point. Unlike the quadratic bot it stops where its last step left the
// target, without snapping onto the end point.
#pragma once

#include "engine/runtime/ts_transform.h"
#include "engine/scene/engine_bot.h"

namespace TAV {

class TC_BOT_MOVE_CUBEBEZIER : public EngineBot {
public:
    TC_BOT_MOVE_CUBEBEZIER(TS_TRANSFORM* target, const TS_VECTOR3& control1, const TS_VECTOR3& control2,
                           const TS_VECTOR3& end, float time, float speed, float delay);

protected:
    int update() override;
    void begin() override;

private:
    TS_TRANSFORM* target_;
    TS_VECTOR3 start_;
    TS_VECTOR3 control1_;
    TS_VECTOR3 control2_;
    TS_VECTOR3 end_;
    float givenTime_;
    float speed_;
    float time_ = kDefaultBotTime;
    float remaining_ = 0.0f;
    float curveTime_ = 0.0f;
};

}  // namespace TAV
