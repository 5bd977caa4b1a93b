// The quadratic Bézier move.
#include "engine/scene/tc_bot_move_quadbezier.h"

#include "engine/runtime/geometry.h"
#include "engine/runtime/hooks.h"

namespace TAV {

TC_BOT_MOVE_QUADBEZIER::TC_BOT_MOVE_QUADBEZIER(TS_TRANSFORM* target, const TS_VECTOR3& control,
                                               const TS_VECTOR3& end, float time, float speed,
                                               float delay)
    : EngineBot("bot_move_quadbezier", delay),
      target_(target),
      control_(control),
      end_(end),
      givenTime_(time),
      speed_(speed) {
    beginUnlessDelayed();
}

void TC_BOT_MOVE_QUADBEZIER::begin() {
    if (target_ != nullptr) {
        start_ = target_->position;
    }
    time_ = botDuration(givenTime_, speed_, distance(end_, start_));
    remaining_ = time_;
    curveTime_ = 0.0f;
}

int TC_BOT_MOVE_QUADBEZIER::update() {
    if (waitingForDelay()) {
        return kBotKeep;
    }
    remaining_ -= frameDelta;
    if (remaining_ <= 0.0f) {
        remaining_ = 0.0f;
        if (target_ != nullptr) {
            target_->position = end_;
        }
        return finish();
    }
    const float nextTime = curveTime_ + frameDelta / time_;
    if (target_ != nullptr) {
        target_->position += bezierQuadratic(start_, control_, end_, nextTime) -
                             bezierQuadratic(start_, control_, end_, curveTime_);
    }
    curveTime_ = nextTime;
    return kBotKeep;
}

}  // namespace TAV
