// BezierMoveBot: what the quadratic and the cubic Bézier moves share. The
// start is where the target is when the bot begins; each frame adds the
// curve's step to the target's position, so other motions of the same target
// add up; when the time is up the target lands exactly on the end point, so a
// long last frame never leaves it past the curve's end.
#pragma once

#include "engine/runtime/ts_transform.h"
#include "engine/scene/engine_bot.h"

namespace TAV {

class BezierMoveBot : public EngineBot {
protected:
    BezierMoveBot(const char* botName, TS_TRANSFORM* target, const TS_VECTOR3& end, float time, float speed,
                  float delay);

    // The curve's point at t, from `start` (t = 0) to end() (t = 1).
    virtual TS_VECTOR3 curvePoint(const TS_VECTOR3& start, float t) const = 0;
    const TS_VECTOR3& end() const { return end_; }

    int update() override;
    void begin() override;

private:
    TS_TRANSFORM* target_;
    TS_VECTOR3 start_;
    TS_VECTOR3 end_;
    float givenTime_;
    float speed_;
    float time_ = kDefaultBotTime;
    float remaining_ = 0.0f;
    float curveTime_ = 0.0f;
};

}  // namespace TAV
