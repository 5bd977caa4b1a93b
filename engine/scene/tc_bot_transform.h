// TC_BOT_TRANSFORM: carries a whole transform (position, rotation, scale)
// linearly to a goal, the goal composed with its parents once at
// construction. The paged grid turns its pages with it.
#pragma once

#include "engine/runtime/ts_transform.h"
#include "engine/scene/engine_bot.h"

namespace TAV {

class TC_BOT_TRANSFORM : public EngineBot {
public:
    TC_BOT_TRANSFORM(float time, TS_TRANSFORM* target, const TS_TRANSFORM& goal, float delay);

protected:
    int update() override;
    void begin() override;

private:
    void arrive();

    TS_TRANSFORM* target_;
    TS_TRANSFORM start_;
    TS_TRANSFORM goal_;
    float time_;
    float elapsed_ = 0.0f;
};

}  // namespace TAV
