// The whole-transform move.
#include "engine/scene/tc_bot_transform.h"

#include "engine/runtime/hooks.h"

namespace TAV {

TC_BOT_TRANSFORM::TC_BOT_TRANSFORM(float time, TS_TRANSFORM* target, const TS_TRANSFORM& goal, float delay)
    : EngineBot("bot_transform", delay), target_(target), goal_(goal.world()), time_(time) {
    beginUnlessDelayed();
}

void TC_BOT_TRANSFORM::begin() {
    if (target_ != nullptr) {
        start_ = *target_;
    }
}

int TC_BOT_TRANSFORM::update() {
    if (waitingForDelay()) {
        return kBotKeep;
    }
    // Unlike the straight move, elapsed_ grows before progress is taken, so the first frame
    // already moves a step, and a time of 0 arrives on the first update.
    elapsed_ += frameDelta;
    if (time_ < elapsed_) {
        arrive();
        return finish();
    }
    if (target_ != nullptr) {
        const float fraction = botProgress(elapsed_, time_);
        // Position, scale and rotation are each blended component by component with the same
        // fraction.
        target_->position = start_.position + (goal_.position - start_.position) * fraction;
        target_->scale = start_.scale + (goal_.scale - start_.scale) * fraction;
        target_->rotation = start_.rotation + (goal_.rotation - start_.rotation) * fraction;
    }
    return kBotKeep;
}

void TC_BOT_TRANSFORM::arrive() {
    if (target_ == nullptr) {
        return;
    }
    target_->position = goal_.position;
    target_->rotation = goal_.rotation;
    target_->scale = goal_.scale;
    // Dropping the target makes arriving happen once.
    target_ = nullptr;
}

}  // namespace TAV
