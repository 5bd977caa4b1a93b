// The cubic Bézier move.
#include "engine/scene/tc_bot_move_cubebezier.h"

#include "engine/runtime/geometry.h"
#include "engine/runtime/hooks.h"

namespace TAV {

TC_BOT_MOVE_CUBEBEZIER::TC_BOT_MOVE_CUBEBEZIER(TS_TRANSFORM* target, const TS_VECTOR3& control1,
                                               const TS_VECTOR3& control2, const TS_VECTOR3& end,
                                               float time, float speed, float delay)
    : EngineBot("bot_move_cubebezier", delay),
      target_(target),
      control1_(control1),
      control2_(control2),
      end_(end),
      givenTime_(time),
      speed_(speed) {
    beginUnlessDelayed();
}

void TC_BOT_MOVE_CUBEBEZIER::begin() {
    if (target_ != nullptr) {
        start_ = target_->position;
    }
    time_ = botDuration(givenTime_, speed_, distance(end_, start_));
    remaining_ = time_;
    curveTime_ = 0.0f;
}

int TC_BOT_MOVE_CUBEBEZIER::update() {
    if (waitingForDelay()) {
        return kBotKeep;
    }
    if (remaining_ <= 0.0f) {
        return finish();
    }
    const float nextTime = curveTime_ + frameDelta / time_;
    if (target_ != nullptr) {
        target_->position += bezierCubic(start_, control1_, control2_, end_, nextTime) -
                             bezierCubic(start_, control1_, control2_, end_, curveTime_);
    }
    curveTime_ = nextTime;
    remaining_ -= frameDelta;
    return kBotKeep;
}

}  // namespace TAV
