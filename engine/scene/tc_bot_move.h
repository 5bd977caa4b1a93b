// TC_BOT_MOVE: moves a transform's position in a straight line to a point,
// in a given time or at a given speed, after an optional delay. Windows
// slide in and out with it.
#pragma once

#include "engine/runtime/ts_transform.h"
#include "engine/scene/engine_bot.h"

namespace TAV {

class TC_BOT_MOVE : public EngineBot {
public:
    TC_BOT_MOVE(float time, float speed, TS_TRANSFORM* target, float x, float y, float z, float delay);

protected:
    int update() override;
    void begin() override;

private:
    TS_TRANSFORM* target_;
    TS_VECTOR3 start_;
    TS_VECTOR3 end_;
    float time_;
    float elapsed_ = 0.0f;
};

}  // namespace TAV
