// The relative move.
#include "engine/scene/tc_bot_move_on.h"

#include "engine/runtime/hooks.h"

namespace TAV {

TC_BOT_MOVE_ON::TC_BOT_MOVE_ON(float time, float speed, TS_TRANSFORM* target, float dx, float dy)
    : EngineBot("nonamed", 0.0f, BotPlacement::BaseDefaults), target_(target), offset_{dx, dy} {
    time_ = botDuration(time, speed, offset_.length());
    timeLeft_ = time_;
}

int TC_BOT_MOVE_ON::update() {
    timeLeft_ -= frameDelta;
    // A bot with no time left to spread the move over must not divide by it.
    if (timeLeft_ < 0.0f || time_ <= 0.0f) {
        return finish();
    }
    if (target_ != nullptr) {
        const TS_VECTOR2 step = offset_ * (frameDelta / time_);
        target_->offsetPosition(step.x, step.y);
    }
    return kBotKeep;
}

}  // namespace TAV
