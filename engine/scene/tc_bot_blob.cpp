// The grow-and-wobble scale.
#include "engine/scene/tc_bot_blob.h"

#include "engine/runtime/geometry.h"
#include "engine/runtime/hooks.h"

namespace TAV {

TC_BOT_BLOB::TC_BOT_BLOB(float time, float amplitude, TS_TRANSFORM* target, float frequency, float decay,
                         float startScale, float endScale, float delay)
    : EngineBot("bot_blob", delay),
      target_(target),
      time_(time),
      frequency_(frequency),
      amplitude_(amplitude),
      decay_(decay),
      startScale_(startScale),
      endScale_(endScale) {
    // The start scale is shown at once, even while the delay runs.
    applyScale(startScale_);
}

int TC_BOT_BLOB::update() {
    if (waitingForDelay()) {
        return kBotKeep;
    }
    if (elapsed_ > time_) {
        applyScale(endScale_);
        return finish();
    }
    // Progress is taken before elapsed grows, so the first moving frame uses 0.
    applyScale(nextScale(botProgress(elapsed_, time_)));
    elapsed_ += frameDelta;
    return kBotKeep;
}

float TC_BOT_BLOB::nextScale(float fraction) {
    // Once grown, the scale swings around the end scale instead of growing.
    if (grown_) {
        return endScale_ + dampedOscillation(fraction, frequency_, amplitude_, decay_);
    }
    // Growth runs frequency times faster than the time: a start of 0, end of 1, frequency of 2 and
    // fraction of 0.25 give 0.5, and the end is reached at fraction 0.5.
    const float scale = startScale_ + (endScale_ - startScale_) * fraction * frequency_;
    grown_ = scale >= endScale_;
    return scale;
}

void TC_BOT_BLOB::applyScale(float scale) {
    if (target_ != nullptr) {
        target_->scale = {scale, scale, 0.0f};
    }
}

}  // namespace TAV
