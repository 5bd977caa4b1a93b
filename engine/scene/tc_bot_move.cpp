// The linear move.
#include "engine/scene/tc_bot_move.h"

#include "engine/runtime/geometry.h"
#include "engine/runtime/hooks.h"

namespace TAV {

TC_BOT_MOVE::TC_BOT_MOVE(float time, float speed, TS_TRANSFORM* target, float x, float y, float z, float delay)
    : EngineBot("bot_move", delay), target_(target), end_{x, y, z} {
    // The distance is taken from where the target stands now, not after the delay; with no target
    // the travel is 0.
    const float travel = target != nullptr ? distance(end_, target->position) : 0.0f;
    time_ = botDuration(time, speed, travel);
    beginUnlessDelayed();
}

void TC_BOT_MOVE::begin() {
    if (target_ != nullptr) {
        start_ = target_->position;
    }
}

int TC_BOT_MOVE::update() {
    if (waitingForDelay()) {
        return kBotKeep;
    }
    // The frame where elapsed_ equals time_ still interpolates; the next one snaps to end_ and
    // drops the target so nothing writes it again.
    if (elapsed_ > time_) {
        if (target_ != nullptr) {
            target_->position = end_;
            target_ = nullptr;
        }
        return finish();
    }
    if (target_ != nullptr) {
        // Progress uses elapsed_ before it grows, so the first frame writes start_.
        target_->position = lerp(start_, end_, botProgress(elapsed_, time_));
    }
    elapsed_ += frameDelta;
    return kBotKeep;
}

}  // namespace TAV
