// The frame step and the landing of the Bézier moves.
#include "engine/scene/bezier_move_bot.h"

#include "engine/runtime/geometry.h"
#include "engine/runtime/hooks.h"

namespace TAV {

BezierMoveBot::BezierMoveBot(const char* botName, TS_TRANSFORM* target, const TS_VECTOR3& end, float time, float speed,
                             float delay)
    : EngineBot(botName, delay), target_(target), end_(end), givenTime_(time), speed_(speed) {}

void BezierMoveBot::begin() {
    if (target_ != nullptr) {
        start_ = target_->position;
    }
    // The straight distance from start to end, not the curve's length, sets the duration: with no
    // time and a speed of 50, a 100-unit gap gives 2 seconds.
    time_ = botDuration(givenTime_, speed_, distance(end_, start_));
    remaining_ = time_;
    curveTime_ = 0.0f;
}

int BezierMoveBot::update() {
    if (waitingForDelay()) {
        return kBotKeep;
    }
    remaining_ -= frameDelta;
    // A zero duration ends on the first moving frame, before the division below can run.
    if (remaining_ <= 0.0f) {
        remaining_ = 0.0f;
        if (target_ != nullptr) {
            target_->position = end_;
        }
        return finish();
    }
    // Only the step between two curve points is added; with a time of 2 and a 0.5 s frame, t
    // advances by 0.25.
    const float nextTime = curveTime_ + frameDelta / time_;
    if (target_ != nullptr) {
        target_->position += curvePoint(start_, nextTime) - curvePoint(start_, curveTime_);
    }
    curveTime_ = nextTime;
    return kBotKeep;
}

}  // namespace TAV
