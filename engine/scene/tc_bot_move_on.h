// TC_BOT_MOVE_ON: moves a transform's position by a vector, a little every
// frame, in a given time or at a given speed. It adds to whatever else moves
// the target, and keeps the plain object defaults (depth 0, drawn group 1).
#pragma once

#include "engine/runtime/ts_transform.h"
#include "engine/scene/engine_bot.h"

namespace TAV {

class TC_BOT_MOVE_ON : public EngineBot {
public:
    TC_BOT_MOVE_ON(float time, float speed, TS_TRANSFORM* target, float dx, float dy);

protected:
    int update() override;

private:
    TS_TRANSFORM* target_;
    TS_VECTOR2 offset_;
    float time_;
    float timeLeft_;
};

}  // namespace TAV
